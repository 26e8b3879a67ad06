// INTPROG0: integer programmes by Gomory cuts on the big-M tableau with the dual simplex, and
// cutting planes and sequential branching on its equality grid.
#include <QApplication>
#include <memory>

#include "ip/intprog0/intprog0_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("INTPROG0"));
  ip::intprog0_ui::AddIntprog0Screens(program, std::make_shared<platform::ProcessStarter>());
  return program.run(ip::intprog0_ui::kMainScreen);
}
