// STATDIST0: a sample listed, sorted, summarised and counted into classes.
#include <QApplication>

#include "forecast/statdist0/statdist0_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("STATDIST0"));
  forecast::statdist0_ui::AddStatdistScreens(program);
  return program.run(forecast::statdist0_ui::kMainScreen);
}
