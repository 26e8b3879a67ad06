// What every program of programs.manifest owes a student, checked once for all of them (each
// program's own screen tests keep what is its own):
// - every screen's texts lie inside their controls, nothing that takes a click lies under
//   another widget, and the window fits 1280 x 800 and 1024 x 768 without scrolling sideways;
//   every text stands out from what lies behind it and none lies under another control;
// - Enter in a box of an entry screen that has a next box (the box numbered one higher, shown,
//   or else a box after it in Tab's order) moves on to another control of that screen that
//   can take it, never to nothing or to a hidden one, and selects the next box's text;
// - every window is titled in the student's words (a caption or the program's subject);
// - from the main screen, the shipped worked example in slot 5 opens in the entry screen and
//   its solve shows the page's report, which is the start of its golden report, with no
//   report text printed over another;
// - every results screen says where a printer copy went on a line in view;
// - with ORC_SCREENSHOT_DIR set, a picture of every screen of every program.
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <map>
#include <memory>

#include "core/program_manifest.h"
#include "core/random_source.h"
#include "core/report.h"
#include "core/results_page.h"
#include "core/slot_file.h"
#include "every_program_fixture.h"
#include "results_pages.h"
#include "support/form_layout_check.h"
#include "support/qtest_registry.h"
#include "support/screen_reading_check.h"

namespace {

using namespace everyprogram;

// Whether the page's report on the example draws random numbers: the screens draw from the
// clock, so only a page that draws none shows its golden report on the screen.
bool DrawsRandomNumbers(const core::ResultsPage& page, const core::manifest::Example& example) {
  QTemporaryDir dir;
  const std::string path = dir.filePath(QStringLiteral("example.dat")).toStdString();
  core::SlotError error;
  auto file = core::SlotFile::Open(path, &error);
  if (!file || file->Write(RecordsOf(example))) return false;
  const uint64_t seed = core::PageSeed();
  core::SetPageSeed(1);
  const std::string first = core::ReportToText(page.compute(*file).screen);
  core::SetPageSeed(2);
  const std::string second = core::ReportToText(page.compute(*file).screen);
  core::SetPageSeed(seed);
  return first != second;
}

// The shipped slot example of a program that its first page's golden report checks, or nullptr.
const core::manifest::Example* FirstShippedExample(const core::manifest::Program& program) {
  for (const core::manifest::Example& example : program.examples) {
    if (example.kind != core::manifest::ExampleKind::kSlot) continue;
    if (!example.goldens.empty() && !example.goldens.front().report.empty()) return &example;
    return nullptr;
  }
  return nullptr;
}

class EveryProgram : public QObject, EveryProgramFixture {
  Q_OBJECT

  // Whether the program shows the example's first golden page as a results screen of its
  // own (some pages are a screen's run on particular data, named apart).
  static bool ShowsAsResultsScreen(const core::manifest::Program& program,
                                   const core::manifest::Example& example) {
    const ProgramScreens* screens = ScreensOf(QString::fromUtf8(program.name));
    if (!screens) return false;
    QTemporaryDir folder;
    shell::ShellProgram shell(QString::fromUtf8(program.name), folder.path());
    screens->addScreens(shell, std::make_shared<sheet::MemoryWorkbookApp>());
    return shell.resultsScreen(QString::fromUtf8(example.goldens.front().screen)) != nullptr;
  }

 private slots:
  void cleanup() { stopProgram(); }

  void everyProgramHasItsScreens() {
    int withScreens = 0;
    for (const core::manifest::Program& program : core::manifest::Programs()) {
      const bool own = program.kind == core::manifest::ProgramKind::kOwn;
      QCOMPARE(ScreensOf(QString::fromUtf8(program.name)) != nullptr, !own);
      withScreens += !own;
    }
    QCOMPARE(int(program_screens::AllProgramScreens().size()), withScreens);
  }

  void everyScreenFitsAndReadsCleanly_data() { programRows(); }
  void everyScreenFitsAndReadsCleanly() {
    QFETCH(QString, name);
    startProgram(name);
    program_->show(ScreensOf(name)->firstScreen);
    QVERIFY(program_->form(ScreensOf(name)->firstScreen)->isVisible());
    const QStringList problems =
        layouttest::ProgramLayoutProblems(*program_) + readingtest::ReadingProblems(*program_);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }

  // Every window is titled in the student's words: a caption of its own or the program's
  // subject, never blank, a default form name or the program's file name.
  void everyScreenIsTitledInTheStudentsWords_data() { programRows(); }
  void everyScreenIsTitledInTheStudentsWords() {
    QFETCH(QString, name);
    startProgram(name);
    static const QRegularExpression kFormName(QStringLiteral("^\\s*Form\\d*\\s*$"));
    for (const QString& formName : program_->formNames()) {
      const QString title = program_->form(formName)->windowTitle();
      QVERIFY2(!title.trimmed().isEmpty() && !kFormName.match(title).hasMatch() &&
                   !title.contains(name, Qt::CaseInsensitive),
               qPrintable(formName + QStringLiteral(" is titled \"") + title + '"'));
    }
  }

  // Whether the next box in Tab's order after `box` that takes typing stands further on in
  // reading order (lower down, or to the right on the same row): where Enter must lead when
  // no box is numbered next.
  static bool TypingBoxFollows(shell::EntryScreen* entry, QLineEdit* box) {
    for (QWidget* w = box->nextInFocusChain(); w && w != box && w != entry->window();
         w = w->nextInFocusChain()) {
      auto* next = qobject_cast<QLineEdit*>(w);
      if (!next || !entry->isAncestorOf(next) || !Typable(entry, next)) continue;
      return platform::StandsFurtherOn(next, box, entry->content());
    }
    return false;
  }

  void enterMovesOnToAControlThatTakesIt_data() { programRows(); }
  void enterMovesOnToAControlThatTakesIt() {
    QFETCH(QString, name);
    startProgram(name);
    for (const QString& formName : program_->formNames()) {
      auto* entry = qobject_cast<shell::EntryScreen*>(program_->form(formName));
      if (!entry) continue;
      program_->show(formName);
      QCoreApplication::processEvents();
      std::map<int, QLineEdit*> boxes;  // the screen's boxes that take typing, by number
      for (const auto& [index, box] : entry->boxes().items()) {
        if (Typable(entry, box)) boxes[index] = box;
      }
      for (const auto& [index, box] : boxes) {
        box->setFocus();
        QCoreApplication::processEvents();
        if (!box->hasFocus()) continue;  // a box behind the scrolled part's edge
        // Every box leads on: to the box numbered next, or as Tab goes where none is; only the
        // last box of the screen may keep the focus.
        if (!boxes.contains(index + 1) && !TypingBoxFollows(entry, box)) continue;
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
        QWidget* now = QApplication::focusWidget();
        if (!entry->isVisible()) break;  // Enter on a box that solves: another screen shows
        const QString where = formName + QStringLiteral(": Enter in ") + box->objectName();
        QVERIFY2(now, qPrintable(where + QStringLiteral(" leaves no control with the focus")));
        QVERIFY2(now != box && now->isVisibleTo(entry) && now->isEnabled(),
                 qPrintable(where + QStringLiteral(" moves to ") + now->objectName()));
        // As Tab does, what the next box holds is selected: typing replaces it.
        if (auto* next = qobject_cast<QLineEdit*>(now); next && !next->text().isEmpty()) {
          QVERIFY2(next->selectedText() == next->text(),
                   qPrintable(where + QStringLiteral(" leaves the text of ") + next->objectName() +
                              QStringLiteral(" unselected")));
        }
      }
      program_->show(ScreensOf(name)->firstScreen);
    }
  }

  void shippedExampleShowsItsGoldenReport_data() {
    QTest::addColumn<QString>("name");
    for (const core::manifest::Program& program : core::manifest::Programs()) {
      if (program.kind != core::manifest::ProgramKind::kShell) continue;
      const core::manifest::Example* example = FirstShippedExample(program);
      if (!example || !ShowsAsResultsScreen(program, *example)) continue;
      const std::optional<core::ResultsPage> page =
          report_dump::FindResultsPage(program.name, example->goldens.front().screen);
      if (!page || DrawsRandomNumbers(*page, *example)) continue;
      QTest::newRow(std::string(program.name).c_str()) << QString::fromUtf8(program.name);
    }
  }
  void shippedExampleShowsItsGoldenReport() {
    QFETCH(QString, name);
    const core::manifest::Program* program = core::manifest::FindProgram(name.toStdString());
    QVERIFY(program);
    const core::manifest::Example& example = *FirstShippedExample(*program);
    startProgram(name, &example);
    const std::vector<std::pair<int, core::Record>> records = RecordsOf(example);
    QVERIFY(!records.empty());
    storeFile(QString::fromUtf8(example.shippedFile), records);
    shell::EntryScreen* entry = openEntry({});
    QVERIFY2(entry, "the main screen's OK opens no entry screen");
    saveScreenshot(name, entry, QStringLiteral("_example"));
    shell::ResultsScreen* results = solve(entry);
    QVERIFY2(results && results->isVisible(), "the solve shows no results screen");
    saveScreenshot(name, results, QStringLiteral("_example"));
    const std::string shown = core::ReportToText(results->canvas()->report());
    QVERIFY(!shown.empty());
    const QStringList printed = readingtest::ReportProblems(results);
    QVERIFY2(printed.isEmpty(), qPrintable(printed.join(QLatin1Char('\n'))));
    const std::string golden =
        slot_test::ReadText(fs::path(ORC_SOURCE_DIR) / example.goldens.front().report);
    QVERIFY2(golden.starts_with(shown), qPrintable(QString::fromStdString(shown.substr(
                                            shown.size() - std::min<size_t>(shown.size(), 400)))));
  }

  // Every results screen says where a printer copy went on a line in view in its window, on
  // top and clear of the report, on both screens, however much of the screen its report takes.
  void printerLineIsInView_data() { programRows(); }
  void printerLineIsInView() {
    QFETCH(QString, name);
    startProgram(name);
    int screens = 0;
    for (const QString& formName : program_->formNames()) {
      auto* results = qobject_cast<shell::ResultsScreen*>(program_->form(formName));
      if (!results) continue;
      ++screens;
      for (const QSize size : kScreens) {
        const ScreenSize screen(size);
        results->hide();
        core::ResultsOutput output;
        output.screen.line("结果");
        output.printer.emplace().line("结果");
        results->showReport(std::move(output));
        QCoreApplication::processEvents();
        const QString problem = readingtest::PrintStatusProblem(results);
        QVERIFY2(problem.isEmpty(),
                 qPrintable(formName + QStringLiteral(" on ") + SizeName(size) + ": " + problem));
      }
      results->hide();
    }
    if (screens == 0) QSKIP("the program has no results screen");
  }

  // Set ORC_SCREENSHOT_DIR to save a picture of every screen of every program (and, from the
  // walk above, its entry and results screens on the worked example: NAME_FormN_example.png).
  void screenshots_data() { programRows(); }
  void screenshots() {
    QFETCH(QString, name);
    if (qEnvironmentVariableIsEmpty("ORC_SCREENSHOT_DIR"))
      QSKIP("set ORC_SCREENSHOT_DIR to save the screens");
    startProgram(name);
    for (const QString& formName : program_->formNames()) {
      platform::Form* form = program_->show(formName);
      QCoreApplication::processEvents();
      saveScreenshot(name, form, QString());
    }
  }
};

}  // namespace

ORC_QTEST_REGISTER(EveryProgram)
#include "every_program_qtest.moc"
