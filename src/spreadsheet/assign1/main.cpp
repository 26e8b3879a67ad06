// ASSIGN1: the assignment problem from a workbook, the optimal assignment written back into it.
#include <QApplication>

#include "spreadsheet/assign1/assign1_screens.h"
#include "spreadsheet/edition_screens/edition_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("ASSIGN1"));
  spreadsheet::assign1_ui::AddAssign1Screens(program, spreadsheet::ui::ProgramWorkbookApp());
  return program.run(spreadsheet::ui::kStartScreen);
}
