// A stand-in program for the start tests. It writes how it was started into
// "probe_report.txt" beside itself (one "key=value" line each: arguments, cwd, then
// shown=Form1 once its window is on screen), then waits for a file "probe_go" beside itself
// (at most 20 seconds) and ends with "done". A test that sees "shown" but not yet "done"
// knows that whoever started the probe did not wait for it.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QWidget>

namespace {

void Report(const QString& line) {
  QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/probe_report.txt"));
  if (file.open(QIODevice::Append | QIODevice::Text)) file.write((line + '\n').toUtf8());
}

}  // namespace

int main(int argc, char* argv[]) {
  const int arguments = argc - 1;  // before Qt takes any of its own
  QApplication app(argc, argv);
  Report(QStringLiteral("arguments=%1").arg(arguments));
  Report(QStringLiteral("cwd=%1").arg(QDir::currentPath()));

  QWidget form;
  form.setObjectName(QStringLiteral("Form1"));
  form.setWindowTitle(QStringLiteral("Form1"));
  form.resize(200, 100);
  form.show();
  QTimer::singleShot(0, &form, [&form] {
    if (form.isVisible()) Report(QStringLiteral("shown=Form1"));
  });

  const QString go = QCoreApplication::applicationDirPath() + QStringLiteral("/probe_go");
  QTimer poll;
  int ticks = 0;
  QObject::connect(&poll, &QTimer::timeout, &app, [&] {
    if (QFile::exists(go)) {
      Report(QStringLiteral("done"));
      app.quit();
    } else if (++ticks > 400) {
      Report(QStringLiteral("timeout"));
      app.quit();
    }
  });
  poll.start(50);
  return app.exec();
}
