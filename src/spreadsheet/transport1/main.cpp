// TRANSPORT1: the transportation problem from a workbook, the optimal routes written back into it.
#include <QApplication>

#include "spreadsheet/edition_screens/edition_screens.h"
#include "spreadsheet/transport1/transport1_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("TRANSPORT1"));
  spreadsheet::transport1_ui::AddTransport1Screens(program, spreadsheet::ui::ProgramWorkbookApp());
  return program.run(spreadsheet::ui::kStartScreen);
}
