// RESALLOC1: divide a resource among projects for the largest profit, the profit table taken
// from a workbook.
#include <QApplication>

#include "spreadsheet/edition_screens/edition_screens.h"
#include "spreadsheet/resalloc1/resalloc1_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("RESALLOC1"));
  spreadsheet::resalloc1_ui::AddResalloc1Screens(program, spreadsheet::ui::ProgramWorkbookApp());
  return program.run(spreadsheet::ui::kStartScreen);
}
