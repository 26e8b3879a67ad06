// QUEUESIM: simulation of a single-server queue from two percentage tables.
#include <QApplication>

#include "stochastic/queuesim/queuesim_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("QUEUESIM"));
  stochastic::queuesim_ui::AddQueuesimScreens(program);
  return program.run(stochastic::sim_ui::kMainScreen);
}
