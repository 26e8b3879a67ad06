// USERPROG: the picture tutorial on writing one's own method program.
#include <QApplication>

#include "launcher/userprog/userprog_forms.h"
#include "launcher/userprog/userprog_names.h"
#include "platform/program.h"
#include "platform/program_starter.h"
#include "platform/url_opener.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The starter and opener are captured by reference in every page's factory, so they must live
  // until app.exec() returns.
  platform::ProcessStarter starter;
  platform::DesktopUrlOpener opener;
  platform::Program program(QString::fromLatin1(userprog::kProgramName));
  userprog::AddUserprogForms(program, starter, opener);
  // kPageForms[0] is the name PageName(1) registers, so the program opens on the first tutorial
  // page.
  program.show(QString::fromLatin1(userprog::kPageForms[0]));
  return app.exec();
}
