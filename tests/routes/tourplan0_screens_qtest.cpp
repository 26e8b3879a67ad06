// TOURPLAN0 walked through its screens under the offscreen platform: the current generation
// (main screen -> Form6 -> Form7 or Form8) and the old one (-> Form3 -> Form4 or Form5), on
// a temporary program folder with recorded messages and printer copies; a box beyond its
// limit refused beside itself on either entry screen, and the same fault in a file named on
// the results page in the same words.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include "core/slot_file.h"
#include "routes/tourplan0/tourplan0_screens.h"
#include "routes/tourplan_examples.h"
#include "routes/tourplan_results.h"
#include "support/form_layout_check.h"
#include "support/limit_walk.h"
#include "support/qtest_registry.h"
#include "support/screen_reading_check.h"
#include "support/screens_test_support.h"
#include "support/slot_test_support.h"

using namespace screenstest;
namespace ui = routes::tourplan0_ui;

namespace {

ProgramUnderTest Current() {
  ProgramUnderTest p{QStringLiteral("TOURPLAN0"), QStringLiteral("LX"), ui::AddTourPlan0Screens};
  p.mainScreen = ui::kMainScreen;
  p.entryScreen = ui::kEntryScreen;
  p.resultsScreen = ui::kClosedScreen;
  p.okButton = shell::kMainOkButton;
  p.solveButton = ui::kClosedSolveButton;
  return p;
}

ProgramUnderTest Old() {
  ProgramUnderTest p{QStringLiteral("TOURPLAN0"), QStringLiteral("TRIPROUTE"),
                     ui::AddTourPlan0Screens};
  p.mainScreen = ui::kMainScreen;
  p.entryScreen = ui::kOldEntryScreen;
  p.resultsScreen = ui::kOldOpenScreen;
  p.okButton = ui::kOldProgramButton;
  p.solveButton = ui::kOldOpenSolveButton;
  return p;
}

QLineEdit* Own(shell::EntryScreen* e, const QString& name) {
  return e->findChild<QLineEdit*>(name);
}

// A box as the limits number it: the grid's and Form3's by their index, Form6's own above
// the grid by their numbers after it.
QLineEdit* LimitBox(shell::EntryScreen* e, int box) {
  if (box == routes::kTourCountBox) return Own(e, ui::kCountBox);
  if (box == routes::kTourFlagBox) return Own(e, ui::kFlagBox);
  if (box == routes::kTourToleranceBox) return Own(e, ui::kToleranceBox);
  return e->box(box);
}

// A valid open route of five stations (and closed tour): equal directions, the lower triangle.
routes::TourInput FiveStations() {
  routes::TourInput input = routes::WorkedTour("1");
  input.count = "5";
  input.cells[routes::GridBox(5, 1)] = "7";
  input.cells[routes::GridBox(5, 2)] = "3";
  input.cells[routes::GridBox(5, 3)] = "4";
  input.cells[routes::GridBox(5, 4)] = "2";
  return input;
}

bool Coloured(shell::EntryScreen* e, int box) {
  return e->box(box)->palette().color(QPalette::Base) == QColor(0xC0, 0xFF, 0xFF);
}

}  // namespace

class TourPlan0ScreensTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

 private slots:
  void cleanup() { stop(); }

  void currentWalkSolvesTheWorkedExample() {
    start(Current());
    storeRecords(5, routes::TourRecords(routes::WorkedTour("1")));
    shell::EntryScreen* entry = openEntry({});
    QVERIFY(entry);
    QCOMPARE(Own(entry, ui::kCountBox)->text(), QStringLiteral("4"));
    QCOMPARE(entry->box(31)->text(), QStringLiteral("3"));  // cell (2, 1)
    // Loading coloured the lower triangle only (equal directions).
    QVERIFY(Coloured(entry, 31));
    QVERIFY(!Coloured(entry, 2));
    shell::ResultsScreen* results = solve(entry);
    QVERIFY(results && results->isVisible());
    QVERIFY(!entry->isVisible());
    QVERIFY(results->reportText().contains(
        QStringLiteral("    最短路线：1→  4 →  3 →  2 → 1   路程： 11")));
    const QStringList printed = readingtest::ReportProblems(results);  // no text over another
    QVERIFY2(printed.isEmpty(), qPrintable(printed.join(QLatin1Char('\n'))));
    QVERIFY(recorded_.printed.empty());
    Click(results, ui::kClosedExitButton);
    QCOMPARE(exits_, 1);
  }

  void colouringFollowsTheFlagAndRefusesAnNBeyondTheGrid() {
    start(Current());
    shell::EntryScreen* entry = openEntry({1});  // new data
    QVERIFY(entry);
    QCOMPARE(Own(entry, ui::kFlagBox)->text(), QStringLiteral("0"));
    QCOMPARE(Own(entry, ui::kToleranceBox)->text(), QStringLiteral("1"));
    Own(entry, ui::kCountBox)->setText(QStringLiteral("5"));
    Own(entry, ui::kFlagBox)->setText(QStringLiteral(" 0"));  // read by its value: equal
    Click(entry, ui::kColourButton);
    QVERIFY(Coloured(entry, routes::GridBox(5, 4)));
    QVERIFY(!Coloured(entry, routes::GridBox(4, 5)));
    QCOMPARE(entry->box(routes::GridBox(3, 3))->text(), QStringLiteral("0"));
    Own(entry, ui::kFlagBox)->setText(QStringLiteral("1"));
    Click(entry, ui::kColourButton);
    QVERIFY(Coloured(entry, routes::GridBox(4, 5)));
    Own(entry, ui::kCountBox)->setText(QStringLiteral("24"));
    Click(entry, ui::kColourButton);
    QCOMPARE(entry->findChild<QLabel*>(ui::kGridMessage)->text(),
             QStringLiteral("站点个数必须是 0 到 23 的整数（输入的是“24”）"));
    Own(entry, ui::kCountBox)->setText(QStringLiteral("x"));
    Click(entry, ui::kColourButton);
    QCOMPARE(entry->findChild<QLabel*>(ui::kGridMessage)->text(),
             QStringLiteral("站点个数必须是 0 到 23 的整数（输入的是“x”）"));
    // The red line reads on the green panel.
    const QStringList colours = readingtest::ColourProblems(entry);
    QVERIFY2(colours.isEmpty(), qPrintable(colours.join(QLatin1Char('\n'))));
  }

  // The bar below the grid moves it one column per arrow until column 30 stands where
  // column 1 stood; the buttons of the top strip stay put.
  void scrollBarMovesTheGridColumnByColumn() {
    start(Current());
    shell::EntryScreen* entry = openEntry({1});
    QVERIFY(entry);
    const QString problem = readingtest::GridBarProblem(entry, 1, routes::kGridColumns);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
  }

  // A box beyond its limit is refused on the entry screen by its label or its place in the
  // grid, beside the box, with the cursor in it: nothing is saved and what was typed stays.
  // Every declared limit of each solve button, walked on a stored problem.
  void everyDeclaredLimitGivesOneVerdict_data() {
    QTest::addColumn<bool>("old");
    QTest::addColumn<QString>("button");
    QTest::newRow("closed") << false << ui::kClosedSolveButton;
    QTest::newRow("open") << false << ui::kOpenSolveButton;
    QTest::newRow("route codes, open") << true << ui::kOldOpenSolveButton;
    QTest::newRow("route codes, closed") << true << ui::kOldClosedSolveButton;
  }
  void everyDeclaredLimitGivesOneVerdict() {
    QFETCH(bool, old);
    QFETCH(QString, button);
    start(old ? Old() : Current());
    storeRecords(5, old ? routes::OldTourRecords(routes::AllEqual(6, "1"))
                        : routes::TourRecords(FiveStations()));
    shell::EntryScreen* entry = openEntry({});
    QVERIFY(limitcheck::WalkDeclaredLimits(entry, button, slotPath(5), routes::TourPlanPages()) >
            0);
  }

  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved_data() {
    QTest::addColumn<bool>("old");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("count") << false << ui::kClosedSolveButton << routes::kTourCountBox
                           << QStringLiteral("four")
                           << QStringLiteral("站点个数必须是 0 到 23 的整数（输入的是“four”）");
    QTest::newRow("count beyond the grid")
        << false << ui::kOpenSolveButton << routes::kTourCountBox << QStringLiteral("24")
        << QStringLiteral("站点个数必须是 0 到 23 的整数（输入的是“24”）");
    QTest::newRow("flag") << false << ui::kOpenSolveButton << routes::kTourFlagBox
                          << QStringLiteral("x")
                          << QStringLiteral("距离标志必须是 -1E15 到 1E15 之间的数（输入的是“x”）");
    QTest::newRow("tolerance") << false << ui::kClosedSolveButton << routes::kTourToleranceBox
                               << QStringLiteral("1a")
                               << QStringLiteral(
                                      "允许误差必须是 -1E15 到 1E15 之间的数（输入的是“1a”）");
    QTest::newRow("lower cell blank") << false << ui::kClosedSolveButton << routes::GridBox(2, 1)
                                      << QString() << QStringLiteral("第2站到第1站的距离未填写");
    QTest::newRow("cell letters")
        << false << ui::kOpenSolveButton << routes::GridBox(5, 3) << QStringLiteral("abc")
        << QStringLiteral("第5站到第3站的距离必须是 -1E12 到 1E12 之间的数（输入的是“abc”）");
    QTest::newRow("old count") << true << ui::kOldOpenSolveButton << routes::kOldCountBox
                               << QStringLiteral("six")
                               << QStringLiteral("结点个数必须是 0 到 11 的整数（输入的是“six”）");
    QTest::newRow("old count beyond the table")
        << true << ui::kOldClosedSolveButton << routes::kOldCountBox << QStringLiteral("12")
        << QStringLiteral("结点个数必须是 0 到 11 的整数（输入的是“12”）");
    QTest::newRow("old cell")
        << true << ui::kOldClosedSolveButton << 3 << QStringLiteral("x")
        << QStringLiteral(
               "第1点到第3点的距离必须是 -2147483648 到 2147483647 的整数（输入的是“x”）");
  }
  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved() {
    QFETCH(bool, old);
    QFETCH(QString, button);
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    start(old ? Old() : Current());
    const int lastRecord = old ? routes::kOldLastRecord : routes::kLxLastRecord;
    storeRecords(5, old ? routes::OldTourRecords(routes::AllEqual(6, "1"))
                        : routes::TourRecords(FiveStations()));
    std::vector<core::Record> before;
    for (int n = 1; n <= lastRecord; ++n) before.push_back(read(5, n));
    shell::EntryScreen* entry = openEntry({});
    QVERIFY(entry);
    QLineEdit* where = LimitBox(entry, box);
    QVERIFY(where);
    Type(where, typed);
    Click(entry, button);
    QVERIFY(entry->isVisible());
    for (const QString& screen :
         {ui::kClosedScreen, ui::kOpenScreen, ui::kOldOpenScreen, ui::kOldClosedScreen}) {
      QVERIFY(!program_->form(screen)->isVisible());
    }
    QLabel* said = entry->limitMessage();
    QVERIFY(said && said->isVisible());
    QCOMPARE(said->text(), message);
    QCOMPARE(where->text(), typed);
    QCOMPARE(entry->focusWidget(), static_cast<QWidget*>(where));
    for (int n = 1; n <= lastRecord; ++n) {
      QCOMPARE(read(5, n), before[static_cast<size_t>(n - 1)]);  // nothing saved
    }
  }

  // The same fault in a slot file (saved before, or by another program) is refused on the
  // results page in the entry screen's words.
  void aFaultInTheFileIsNamedInRed_data() {
    QTest::addColumn<bool>("old");
    QTest::newRow("grid") << false;
    QTest::newRow("route codes") << true;
  }
  void aFaultInTheFileIsNamedInRed() {
    QFETCH(bool, old);
    start(old ? Old() : Current());
    if (old) {
      routes::OldTourInput input = routes::AllEqual(6, "1");
      input.cells[3] = "x";
      storeRecords(5, routes::OldTourRecords(input));
    } else {
      routes::TourInput input = FiveStations();
      input.cells[routes::GridBox(5, 3)] = "abc";
      storeRecords(5, routes::TourRecords(input));
    }
    shell::EntryScreen* entry = openEntry({});
    QVERIFY(entry);
    Click(entry, old ? ui::kOldClosedSolveButton : ui::kOpenSolveButton);
    QVERIFY(entry->limitMessage());
    const QString said = entry->limitMessage()->text();
    QVERIFY(!said.isEmpty());
    core::SlotError error;
    auto file = core::SlotFile::Open(slotPath(5).toStdString(), &error, core::SlotAccess::kRead);
    QVERIFY(file);
    const core::ResultsOutput out =
        old ? routes::OldClosedTourResults(*file) : routes::OpenRouteResults(*file);
    QCOMPARE(slot_test::RedLines(out.screen), std::vector<std::string>{said.toStdString()});
  }

  // A station count the report does not accept ("站点太少", "结点个数约定为") leaves the
  // results screen a way back to its entry screen, the data as typed, to mend it there.
  void aCountOutOfRangeGoesBackToItsData_data() {
    QTest::addColumn<bool>("old");
    QTest::newRow("grid") << false;
    QTest::newRow("route codes") << true;
  }
  void aCountOutOfRangeGoesBackToItsData() {
    QFETCH(bool, old);
    start(old ? Old() : Current());
    storeRecords(5, old ? routes::OldTourRecords(routes::AllEqual(6, "1"))
                        : routes::TourRecords(routes::WorkedTour("1")));
    shell::EntryScreen* entry = openEntry({});
    QVERIFY(entry);
    QLineEdit* count = old ? entry->box(routes::kOldCountBox) : Own(entry, ui::kCountBox);
    Type(count, QStringLiteral("3"));
    shell::ResultsScreen* results = solve(entry);
    QVERIFY(results && results->isVisible());
    QVERIFY(results->reportText().contains(old ? QStringLiteral("结点个数约定为")
                                               : QStringLiteral("站点太少")));
    Click(results, ui::kBackButton);
    QVERIFY(entry->isVisible());
    QVERIFY(!results->isVisible());
    QCOMPARE(count->text(), QStringLiteral("3"));
    Type(count, old ? QStringLiteral("6") : QStringLiteral("4"));
    results = solve(entry);
    QVERIFY(results && results->isVisible());
    QVERIFY(results->reportText().contains(old ? QStringLiteral("路径长度:")
                                               : QStringLiteral("最短路线：")));
  }

  void loadModeComputesFromTheFile() {
    start(Current());
    storeRecords(5, routes::TourRecords(routes::WorkedTour("1")));
    shell::EntryScreen* entry = openEntry({2});
    QVERIFY(entry);
    entry->box(31)->setText(QStringLiteral("30"));
    shell::ResultsScreen* results = solve(entry);
    QVERIFY(results->reportText().contains(QStringLiteral("路程： 11")));
    QCOMPARE(read(5, 8)[0], std::string("3"));
  }

  void oldWalkKeepsThePrintFlagAndPrints() {
    start(Old());
    storeRecords(5, routes::OldTourRecords(routes::AllEqual(6, "1")));
    shell::EntryScreen* entry = openEntry({});
    QVERIFY(entry);
    QCOMPARE(entry->box(142)->text(), QStringLiteral("1"));  // the stored flag, not " 0"
    QCOMPARE(entry->box(139)->text(), QStringLiteral(" 6"));
    // Box 140 (white on white, read by nothing) is passed over: N, then the title.
    expectEnterMoves(entry, {{1, 2}, {80, 81}, {139, 141}});
    shell::ResultsScreen* results = solve(entry);
    QVERIFY(results && results->isVisible());
    QVERIFY(
        results->reportText().contains(QStringLiteral("最短路径2: 1-- 5 -- 4 -- 2 -- 3 --  6")));
    const QStringList printed = readingtest::ReportProblems(results);  // no text over another
    QVERIFY2(printed.isEmpty(), qPrintable(printed.join(QLatin1Char('\n'))));
    QCOMPARE(recorded_.printed.size(), size_t{1});
    QCOMPARE(read(5, 1)[3], std::string("1"));  // saving kept the flag
  }

  void oldClosedTourAndNewData() {
    start(Old());
    shell::EntryScreen* entry = openEntry({1});
    QVERIFY(entry);
    QCOMPARE(entry->box(142)->text(), QStringLiteral(" 0"));
    QVERIFY(entry->box(1)->text().isEmpty());
    entry->box(139)->setText(QStringLiteral("5"));
    for (int k = 1; k <= 25; ++k) entry->box(k)->setText(QString::number(k % 7));
    shell::ResultsScreen* results = nullptr;
    Click(entry, ui::kOldClosedSolveButton);
    results = program_->resultsScreen(ui::kOldClosedScreen);
    QVERIFY(results && results->isVisible());
    QVERIFY(redLines(results).isEmpty());
    QVERIFY(results->reportText().contains(QStringLiteral("结点个数:N= 5")));
  }

  // Every text of every screen stands out from its background and lies under no box or
  // button.
  void everyTextIsReadable() {
    start(Current());
    const QStringList problems = readingtest::ReadingProblems(*program_);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }

  // Every screen fits 1280 x 800 and 1024 x 768 with every button and box in view, no
  // control lies under another, and every text lies inside its control without touching.
  void everyScreenFitsAndReadsCleanly() {
    start(Current());
    const QStringList problems = layouttest::ProgramLayoutProblems(*program_);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }

  // Set ORC_SCREENSHOT_DIR to save a picture of each screen (TOURPLAN0_Form1.png ...).
  void screenshots() {
    const QByteArray dirName = qgetenv("ORC_SCREENSHOT_DIR");
    if (dirName.isEmpty()) QSKIP("set ORC_SCREENSHOT_DIR to save the screens");
    QDir out(QString::fromLocal8Bit(dirName));
    QVERIFY(out.mkpath("."));
    auto save = [&out](QWidget* w, const QString& name) {
      QVERIFY(w->grab().save(out.filePath(QStringLiteral("TOURPLAN0_%1.png").arg(name))));
    };
    start(Current());
    storeRecords(5, routes::TourRecords(routes::WorkedTour("3")));
    program_->show(ui::kMainScreen);
    save(program_->form(ui::kMainScreen), ui::kMainScreen);
    shell::EntryScreen* entry = openEntry({});
    QVERIFY(entry);
    save(entry, ui::kEntryScreen);
    save(solve(entry), ui::kClosedScreen);
    stop();
    start(Old());
    storeRecords(5, routes::OldTourRecords(routes::AllEqual(7, "0")));
    shell::EntryScreen* old = openEntry({});
    QVERIFY(old);
    save(old, ui::kOldEntryScreen);
    Click(old, ui::kOldClosedSolveButton);
    save(program_->form(ui::kOldClosedScreen), ui::kOldClosedScreen);
  }
};

ORC_QTEST_REGISTER(TourPlan0ScreensTest)
#include "tourplan0_screens_qtest.moc"
