// COMPSTRAT: two-person zero-sum matrix games (a saddle point, or the mixed strategies and
// the value by linear programming).
#include <QApplication>

#include "decision/compstrat/compstrat_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("COMPSTRAT"));
  decision::compstrat_ui::AddCompstratScreens(program);
  return program.run(decision::compstrat_ui::kMainScreen);
}
