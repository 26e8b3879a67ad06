// FORECAST0: four trend models fitted to a series of up to 50 observations, with forecasts.
#include <QApplication>

#include "forecast/forecast0/forecast0_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("FORECAST0"));
  forecast::forecast0_ui::AddForecast0Screens(program);
  return program.run(forecast::forecast0_ui::kMainScreen);
}
