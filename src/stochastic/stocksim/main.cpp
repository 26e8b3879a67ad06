// STOCKSIM: simulation of a reorder-level inventory policy from two percentage tables.
#include <QApplication>

#include "stochastic/stocksim/stocksim_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("STOCKSIM"));
  stochastic::stocksim_ui::AddStocksimScreens(program);
  return program.run(stochastic::sim_ui::kMainScreen);
}
