// COURSEMENU: the suite's launcher. Starts the method programs that lie beside it.
#include <QApplication>

#include "launcher/coursemenu/coursemenu_forms.h"
#include "launcher/coursemenu/coursemenu_names.h"
#include "launcher/coursemenu/extras_services.h"
#include "platform/program.h"
#include "platform/program_starter.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // extras is passed by address and made from real, so both must outlive app.exec(); they are
  // declared before program, so they are destroyed after it and after the forms it holds.
  platform::ProcessStarter starter;
  coursemenu::RealExtrasServices real;
  const coursemenu::ExtrasServices extras = real.services();
  platform::Program program(QString::fromLatin1(coursemenu::kProgramName));
  coursemenu::AddCoursemenuForms(program, starter, {}, &extras);
  program.show(QString::fromLatin1(coursemenu::kForm1));
  return app.exec();
}
