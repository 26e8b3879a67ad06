// Saves pictures of COURSEMENU's three screens for a reviewer to compare with the layout:
//   QT_QPA_PLATFORM=offscreen coursemenu_screenshots OUTDIR
// writes OUTDIR/Form1.png, Form2.png and Form6.png. Nothing is started: the launch buttons
// go to a recording starter.
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QPixmap>
#include <cstdio>

#include "launcher/coursemenu/coursemenu_forms.h"
#include "launcher/coursemenu/coursemenu_names.h"
#include "platform/program.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: coursemenu_screenshots OUTDIR\n");
    return 2;
  }
  const QString outDir = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(outDir)) {
    std::fprintf(stderr, "cannot make the folder %s\n", argv[1]);
    return 1;
  }
  platform::RecordingStarter starter;
  platform::Program program(QString::fromLatin1(coursemenu::kProgramName), QDir::tempPath());
  program.setExitHandler([] {});
  coursemenu::AddCoursemenuForms(program, starter, [] { return QDate::currentDate(); });

  int failures = 0;
  platform::Form* previous = nullptr;
  for (const char* name : {coursemenu::kForm1, coursemenu::kForm2, coursemenu::kForm6}) {
    platform::Form* form = program.change(previous, QString::fromLatin1(name));
    QApplication::processEvents();
    const QString file = QDir(outDir).filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    if (!form || !form->grab().save(file)) {
      std::fprintf(stderr, "could not save %s\n", qPrintable(file));
      ++failures;
    } else {
      std::printf("%s\n", qPrintable(file));
    }
    previous = form;
  }
  return failures == 0 ? 0 : 1;
}
