// DYNPROG: a separable non-linear integer programme solved by dynamic programming.
#include <QApplication>

#include "dp/dynprog/dynprog_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("DYNPROG"));
  dp::dynprog_ui::AddDynprogScreens(program);
  return program.run(dp::dynprog_ui::kMainScreen);
}
