// SRVCONF: service channels and equipment by cost, and the queue parameter calculator.
#include <QApplication>

#include "stochastic/srvconf/srvconf_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("SRVCONF"));
  stochastic::srvconf_ui::AddSrvconfScreens(program);
  return program.run(stochastic::srvconf_ui::kMainScreen);
}
