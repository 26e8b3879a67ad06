// LINPROG1: a linear programme of up to 48 variables and 35 constraints, its data taken from
// a workbook, solved by the big-M simplex with a whole-numbered phase of Gomory cuts.
#include <QApplication>

#include "spreadsheet/edition_screens/edition_screens.h"
#include "spreadsheet/linprog1/linprog1_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("LINPROG1"));
  spreadsheet::linprog1_ui::AddLinprog1Screens(program, spreadsheet::ui::ProgramWorkbookApp());
  return program.run(spreadsheet::linprog1_ui::kMainScreen);
}
