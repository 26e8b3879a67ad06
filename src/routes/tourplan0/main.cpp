// TOURPLAN0: the shortest closed tour or open route through up to twelve stations.
#include <QApplication>

#include "routes/tourplan0/tourplan0_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("TOURPLAN0"));
  routes::tourplan0_ui::AddTourPlan0Screens(program);
  return program.run(routes::tourplan0_ui::kMainScreen);
}
