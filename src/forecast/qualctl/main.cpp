// QUALCTL: an individual-values control chart of a sample of measured values.
#include <QApplication>

#include "forecast/qualctl/qualctl_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("QUALCTL"));
  forecast::qualctl_ui::AddQualctlScreens(program);
  return program.run(forecast::qualctl_ui::kMainScreen);
}
