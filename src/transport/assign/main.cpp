// ASSIGN: N × N assignment problems (N up to 10) with cutting planes.
#include <QApplication>

#include "transport/assign/assign_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("ASSIGN"));
  transport::assign_ui::AddAssignScreens(program);
  return program.run(transport::assign_ui::kMainScreen);
}
