// How long the first press of an edition waits for its workbook: from the press (the first
// open) to an open workbook, on LibreOffice Calc without a display. Each iteration starts an
// office of its own (seconds each), so the counts are small; wall time in milliseconds.
//   fresh profile:            a profile folder never used (the office sets it up and restarts)
//   seeded profile:           the profile of an earlier start (marked as used: no self-tests)
//   after background start:   prepare() when the start screen shows, the press 3 s later
//   after the office was lost: the user quit it (or it crashed) after an open; the next press
//                              finds it gone and starts it again
#include <benchmark/benchmark.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "../../tests/spreadsheet/sheet_cells.h"
#include "core/shared_module.h"
#include "spreadsheet/workbook/calc_workbook_app.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
  static const fs::path folder = [] {
    const fs::path f =
        fs::temp_directory_path() / ("orc_calc_start_bench_" + std::to_string(getpid()));
    fs::create_directories(f);
    return f;
  }();
  return folder;
}

// A small workbook written once, through an office of its own.
const std::string& Workbook() {
  static const std::string path = [] {
    const std::string p = (Folder() / "BENCH0.XLS").string();
    sheet::CalcWorkbookApp app({(Folder() / "maker").string(), true});
    app.create(p, {sheettest::Number(1, 1, 42)});
    return p;
  }();
  return path;
}

// Times the open alone: the office's start before it (when in the background) and its end
// after it are not timed. A fresh profile folder for every iteration, or the one seeded one.
void Open(benchmark::State& state, bool freshProfile, int backgroundMs) {
  Workbook();
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string profile =
        (Folder() / (freshProfile ? "fresh-" + std::to_string(++n) : std::string("seeded")))
            .string();
    auto app = std::make_unique<sheet::CalcWorkbookApp>(sheet::CalcOptions{profile, true});
    if (backgroundMs > 0) {
      app->prepare();
      std::this_thread::sleep_for(std::chrono::milliseconds(backgroundMs));
    }
    state.ResumeTiming();
    sheet::OpenedWorkbook opened = app->open(Workbook(), sheet::Visibility::kHidden);
    state.PauseTiming();
    if (!opened.workbook) state.SkipWithError(opened.message.c_str());
    opened.workbook.reset();
    app.reset();
    state.ResumeTiming();
  }
}

// The press after the office was lost: the open that notices it and starts a new one.
void BM_OpenAfterTheOfficeWasLost(benchmark::State& state) {
  Workbook();
  for (auto _ : state) {
    state.PauseTiming();
    auto app = std::make_unique<sheet::CalcWorkbookApp>(
        sheet::CalcOptions{(Folder() / "seeded").string(), true});
    sheet::OpenedWorkbook first = app->open(Workbook(), sheet::Visibility::kHidden);
    first.workbook.reset();
    const int lost = app->processId();
    if (lost > 0) kill(lost, SIGKILL);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    state.ResumeTiming();
    sheet::OpenedWorkbook opened = app->open(Workbook(), sheet::Visibility::kHidden);
    state.PauseTiming();
    if (!opened.workbook) state.SkipWithError(opened.message.c_str());
    opened.workbook.reset();
    app.reset();
    state.ResumeTiming();
  }
}

void BM_FirstOpenFreshProfile(benchmark::State& state) { Open(state, true, 0); }
void BM_FirstOpenSeededProfile(benchmark::State& state) { Open(state, false, 0); }
void BM_FirstOpenAfterBackgroundStart(benchmark::State& state) { Open(state, false, 3000); }

BENCHMARK(BM_FirstOpenFreshProfile)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstOpenSeededProfile)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstOpenAfterBackgroundStart)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAfterTheOfficeWasLost)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

// The benchmark's folder (workbook and profiles) goes with the run.
int main(int argc, char** argv) {
  // Built in build/bench: the Calc module stands in the build's program folder.
  core::SharedModule::AlsoSearch(ORC_PROGRAM_DIR);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(Folder(), ignored);
  return 0;
}
