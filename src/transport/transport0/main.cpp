// TRANSPORT0: transportation and assignment problems of up to 22 sources and 29 destinations.
#include <QApplication>

#include "transport/transport0/transport0_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("TRANSPORT0"));
  transport::transport0_ui::AddTransport0Screens(program);
  return program.run(transport::transport0_ui::kMainScreen);
}
