// CARGOLOAD: load goods of several kinds for the largest weight or value within a load limit.
#include <QApplication>

#include "dp/cargoload/cargoload_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("CARGOLOAD"));
  dp::cargoload_ui::AddCargoLoadScreens(program);
  return program.run(dp::cargoload_ui::kMainScreen);
}
