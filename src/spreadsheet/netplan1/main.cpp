// NETPLAN1: the shortest and the critical path of a network, the node table taken from a
// workbook, drawn.
#include <QApplication>

#include "spreadsheet/edition_screens/edition_screens.h"
#include "spreadsheet/netplan1/netplan1_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("NETPLAN1"));
  spreadsheet::netplan1_ui::AddNetplan1Screens(program, spreadsheet::ui::ProgramWorkbookApp());
  return program.run(spreadsheet::ui::kStartScreen);
}
