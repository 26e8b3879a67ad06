// NLPROG1: a non-linear integer programme with one constraint, its data taken from a workbook.
#include <QApplication>

#include "spreadsheet/edition_screens/edition_screens.h"
#include "spreadsheet/nlprog1/nlprog1_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("NLPROG1"));
  spreadsheet::nlprog1_ui::AddNlprog1Screens(program, spreadsheet::ui::ProgramWorkbookApp());
  return program.run(spreadsheet::ui::kStartScreen);
}
