// COURSEMENU's start-up work inside the process (off-screen): its title picture painted or
// read from the file the build stores, and its screens built, shown and painted once from the
// build's program folder (with its stored pictures), with the extras' real services.
// The whole start-up on an X display (program loading included) is timed with the start-up
// tools outside the build; this keeps the in-process part measurable on any machine.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include "launcher/coursemenu/coursemenu_forms.h"
#include "launcher/coursemenu/coursemenu_names.h"
#include "launcher/coursemenu/extras_services.h"
#include "launcher/coursemenu/start_pictures.h"
#include "platform/program.h"
#include "platform/program_starter.h"
#include "platform/twips.h"

namespace {

void TitlePictureSilver(benchmark::State& state) {
  const QSize size = platform::TwipsRect(14400, 960, 9195, 10650).size();
  for (auto _ : state) {
    benchmark::DoNotOptimize(coursemenu::TitlePicture(coursemenu::TitleLetters::kSilver, size));
  }
}

// The same picture as the launcher gets it: read from the build's stored file.
void TitlePictureStored(benchmark::State& state) {
  const QString folder = platform::StoredPictureFolder(QStringLiteral(ORC_PROGRAM_DIR));
  const platform::PictureRecipe recipe = coursemenu::TitleRecipe(coursemenu::TitleLetters::kSilver);
  if (platform::ReadStoredPicture(platform::StoredPictureFile(folder, recipe), recipe.size)
          .isNull()) {
    state.SkipWithError("no stored title picture: build COURSEMENU first");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::StoredOrDrawn(recipe, folder));
  }
}

// Everything main() does before the event loop, then one paint of the main screen.
void MainScreenShownAndPainted(benchmark::State& state) {
  for (auto _ : state) {
    platform::ProcessStarter starter;
    coursemenu::RealExtrasServices real;
    const coursemenu::ExtrasServices extras = real.services();
    platform::Program program(QString::fromLatin1(coursemenu::kProgramName),
                              QStringLiteral(ORC_PROGRAM_DIR));
    coursemenu::AddCoursemenuForms(program, starter, {}, &extras);
    QWidget* form1 = program.show(QString::fromLatin1(coursemenu::kForm1));
    benchmark::DoNotOptimize(form1->grab());
  }
}

BENCHMARK(TitlePictureSilver)->Unit(benchmark::kMillisecond);
BENCHMARK(TitlePictureStored)->Unit(benchmark::kMillisecond);
BENCHMARK(MainScreenShownAndPainted)->Unit(benchmark::kMillisecond);

}  // namespace
