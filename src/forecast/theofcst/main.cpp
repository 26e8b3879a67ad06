// THEOFCST: the logistic growth curve fitted to a series of 21 to 49 values, with forecasts.
#include <QApplication>

#include "forecast/theofcst/theofcst_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("THEOFCST"));
  forecast::theofcst_ui::AddTheofcstScreens(program);
  return program.run(forecast::theofcst_ui::kMainScreen);
}
