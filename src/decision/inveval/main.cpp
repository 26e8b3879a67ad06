// INVEVAL: the appraisal of an investment project and the operating ratios of a firm.
#include <QApplication>

#include "decision/inveval/inveval_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("INVEVAL"));
  decision::inveval_ui::AddInvevalScreens(program);
  return program.run(decision::inveval_ui::kMainScreen);
}
