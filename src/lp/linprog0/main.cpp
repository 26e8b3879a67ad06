// LINPROG0: linear programmes of up to 28 variables and 22 constraints by the big-M simplex.
#include <QApplication>

#include "lp/linprog0/linprog0_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("LINPROG0"));
  lp::linprog0_ui::AddLinprog0Screens(program);
  return program.run(lp::linprog0_ui::kMainScreen);
}
