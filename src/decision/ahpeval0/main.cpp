// AHPEVAL0: the analytic hierarchy process, standard and mixed models.
#include <QApplication>

#include "decision/ahpeval0/ahpeval0_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("AHPEVAL0"));
  decision::ahpeval_ui::AddAhpevalScreens(program);
  return program.run(decision::ahpeval_ui::kMainScreen);
}
