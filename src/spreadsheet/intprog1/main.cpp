// INTPROG1: an integer programme taken from a workbook, solved by cutting planes, the results
// written back into the worksheet below the data.
#include <QApplication>

#include "spreadsheet/edition_screens/edition_screens.h"
#include "spreadsheet/intprog1/intprog1_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("INTPROG1"));
  spreadsheet::intprog1_ui::AddIntprog1Screens(program, spreadsheet::ui::ProgramWorkbookApp());
  return program.run(spreadsheet::ui::kStartScreen);
}
