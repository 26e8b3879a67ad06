// VEHSCHED0: delivery routes from a distribution centre by the savings method.
#include <QApplication>

#include "transport/vehsched0/vehsched0_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("VEHSCHED0"));
  transport::vehsched0_ui::AddVehSchedScreens(program);
  return program.run(transport::vehsched0_ui::kMainScreen);
}
