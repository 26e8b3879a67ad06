// EQSOLVE: linear systems by two methods, the quadratic equation and the golden section.
#include <QApplication>

#include "forecast/eqsolve/eqsolve_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("EQSOLVE"));
  forecast::eqsolve_ui::AddEqsolveScreens(program);
  return program.run(forecast::eqsolve_ui::kMainScreen);
}
