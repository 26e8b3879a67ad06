// An edition as its program runs it, for the tests that end it from outside: the edition's
// screens on the suite's own office (spreadsheet::ui::ProgramWorkbookApp, the Calc module) in
// the event loop of ShellProgram::run, on a program folder the test gives. The one difference
// from the program: once its start screen shows, it presses "数据输入" itself, so the office shows
// the numbered workbook (and keeps its lock file beside it) with no one at a display, and then
// writes the start screen's message line (a note in red, or "") as one line on its output. Given
// workbook numbers, it types each into the number box in turn and presses for it.
//   edition-process PROGRAM FOLDER [NUMBER...]
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <string_view>

#include "platform/service_module.h"
#include "spreadsheet/edition_screens/edition_screens.h"
#include "support/program_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: edition-process PROGRAM FOLDER [NUMBER...]\n");
    return 2;
  }
  // Built in build/tests: the Calc module stands in the program folder.
  platform::ServiceModule::AlsoSearch(QStringLiteral(ORC_PROGRAM_DIR));
  const std::string_view name = argv[1];
  const program_screens::ProgramScreens* edition = nullptr;
  for (const program_screens::ProgramScreens& p : program_screens::AllProgramScreens()) {
    if (p.name == name && p.firstScreen == spreadsheet::ui::kStartScreen) edition = &p;
  }
  if (!edition) {
    std::fprintf(stderr, "edition-process: %s has no start screen\n", argv[1]);
    return 2;
  }
  shell::ShellProgram program(QString::fromUtf8(argv[1]), QString::fromLocal8Bit(argv[2]));
  edition->addScreens(program, spreadsheet::ui::ProgramWorkbookApp());
  QStringList numbers;
  for (int i = 3; i < argc; ++i) numbers << QString::fromLocal8Bit(argv[i]);
  if (numbers.isEmpty()) numbers << QString();  // the number the box shows
  QTimer::singleShot(0, &program, [&program, numbers] {
    shell::ShellScreen* start = program.screen(spreadsheet::ui::kStartScreen);
    for (const QString& number : numbers) {
      if (!number.isEmpty())
        start->findChild<QLineEdit*>(spreadsheet::ui::kNumberBox)->setText(number);
      start->findChild<QPushButton*>(spreadsheet::ui::kInputButton)->click();
      const QLabel* message = start->findChild<QLabel*>(spreadsheet::ui::kMessageLabel);
      std::printf("message: %s\n", message ? message->text().toUtf8().constData() : "");
      std::fflush(stdout);
    }
  });
  return program.run(edition->firstScreen);
}
