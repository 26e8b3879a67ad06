// INVESTALLOC: divide a total investment among projects for the largest profit.
#include <QApplication>

#include "dp/investalloc/investalloc_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("INVESTALLOC"));
  dp::investalloc_ui::AddInvestAllocScreens(program);
  return program.run(dp::investalloc_ui::kMainScreen);
}
