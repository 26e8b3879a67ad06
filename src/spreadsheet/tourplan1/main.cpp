// TOURPLAN1: one closed travel route by the savings method, the distances taken from a workbook.
#include <QApplication>

#include "spreadsheet/edition_screens/edition_screens.h"
#include "spreadsheet/tourplan1/tourplan1_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("TOURPLAN1"));
  spreadsheet::tourplan1_ui::AddTourplan1Screens(program, spreadsheet::ui::ProgramWorkbookApp());
  return program.run(spreadsheet::ui::kStartScreen);
}
