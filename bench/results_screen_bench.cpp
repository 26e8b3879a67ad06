// LOTSIZE's longest report (95 periods, capacity 999: 95,300 lines) on its results screen as a
// user gets it: from the click on 存盘计算 (the entry screen saves the slot file, the results
// screen shows itself, solves, writes the report and lays it out) to the first paint of the
// report's canvas. The program runs on a temporary program folder, off-screen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include "bench_inputs.h"
#include "core/slot_file.h"
#include "dp/lotsize/lotsize_screens.h"
#include "dp/lotsize_examples.h"
#include "shell/shell.h"

namespace {

namespace ui = dp::lotsize_ui;

void Click(QWidget* form, const QString& button) {
  if (auto* b = form->findChild<QPushButton*>(button)) b->click();
}

void ClickToFirstScreenful(benchmark::State& state) {
  QTemporaryDir folder;
  core::SlotError error;
  auto slot =
      core::SlotFile::Open(folder.filePath(QStringLiteral("LOTSIZE5.dat")).toStdString(), &error);
  if (!slot || slot->Write(dp::LotSizeRecords(bench_inputs::LongestLotSize()))) {
    state.SkipWithError("cannot write the slot file");
    return;
  }
  shell::ShellProgram program(QStringLiteral("LOTSIZE"), folder.path());
  ui::AddLotSizeScreens(program);
  // OK with nothing ticked: the entry screen with slot 5's data, as the screen tests open it.
  Click(program.show(ui::kMainScreen), ui::kOkButton);
  shell::EntryScreen* entry = program.entryScreen(ui::kEntryScreen);
  if (!entry || !entry->isVisible()) {
    state.SkipWithError("the entry screen did not open");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    if (auto* results = program.resultsScreen(ui::kResultsScreen); results->isVisible()) {
      program.change(results, ui::kEntryScreen);
    }
    QCoreApplication::processEvents();
    state.ResumeTiming();
    Click(entry, ui::kSolveButton);  // returns with the report handed to the canvas
    platform::ReportCanvas* canvas = program.resultsScreen(ui::kResultsScreen)->canvas();
    const int painted = canvas->paintCount();
    while (canvas->paintCount() == painted) QCoreApplication::processEvents();
  }
}

BENCHMARK(ClickToFirstScreenful)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
