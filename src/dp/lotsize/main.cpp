// LOTSIZE: production batches over several periods at the least cost.
#include <QApplication>

#include "dp/lotsize/lotsize_screens.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shell::ShellProgram program(QStringLiteral("LOTSIZE"));
  dp::lotsize_ui::AddLotSizeScreens(program);
  return program.run(dp::lotsize_ui::kMainScreen);
}
