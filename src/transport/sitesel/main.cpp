// SITESEL: choose a site by the centre of gravity or by comparing candidate costs.
#include <QApplication>

#include "transport/sitesel/sitesel_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("SITESEL"));
  transport::sitesel_ui::AddSiteselScreens(program);
  return program.run(transport::sitesel_ui::kMainScreen);
}
