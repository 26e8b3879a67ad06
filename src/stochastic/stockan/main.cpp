// STOCKAN: safety stock, order-quantity models and the single-period model.
#include <QApplication>

#include "stochastic/stockan/stockan_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("STOCKAN"));
  stochastic::stockan_ui::AddStockanScreens(program);
  return program.run(stochastic::stockan_ui::kMainScreen);
}
