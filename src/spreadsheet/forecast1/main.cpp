// FORECAST1: straight-line, quadratic, cubic and exponential trends with ten forecasts each,
// the series taken from a workbook.
#include <QApplication>

#include "spreadsheet/edition_screens/edition_screens.h"
#include "spreadsheet/forecast1/forecast1_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("FORECAST1"));
  spreadsheet::forecast1_ui::AddForecast1Screens(program, spreadsheet::ui::ProgramWorkbookApp());
  return program.run(spreadsheet::ui::kStartScreen);
}
