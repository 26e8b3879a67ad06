// The floor a program's start-up is measured against: one window of a given size holding one
// label, with nothing else loaded or set up (bench/startup_office.sh).
// usage: one_label_window WIDTH HEIGHT [TEXT]
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const int width = argc > 1 ? QString::fromUtf8(argv[1]).toInt() : 400;
  const int height = argc > 2 ? QString::fromUtf8(argv[2]).toInt() : 200;
  QLabel label(argc > 3 ? QString::fromUtf8(argv[3]) : QStringLiteral("你好"));
  label.setWindowTitle(QStringLiteral("one label"));
  label.resize(width > 0 ? width : 400, height > 0 ? height : 200);
  label.show();
  return app.exec();
}
