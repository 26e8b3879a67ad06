// EQREPLACE: the service life of a machine with the least equivalent annual cost.
#include <QApplication>

#include "decision/eqreplace/eqreplace_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("EQREPLACE"));
  decision::eqreplace_ui::AddEqreplaceScreens(program);
  return program.run(decision::eqreplace_ui::kMainScreen);
}
