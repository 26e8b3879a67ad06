// GAMEAN: decisions under risk and under uncertainty from a payoff table.
#include <QApplication>

#include "decision/gamean/gamean_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("GAMEAN"));
  decision::gamean_ui::AddGameanScreens(program);
  return program.run(decision::gamean_ui::kMainScreen);
}
