// NETPLAN0: the shortest and the critical path of a network, drawn.
#include <QApplication>

#include "routes/netplan0/netplan0_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("NETPLAN0"));
  routes::netplan0_ui::AddNetPlanScreens(program);
  return program.run(routes::netplan0_ui::kMainScreen);
}
