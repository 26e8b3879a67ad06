// GAMEAN walked through its screens under the offscreen platform: a table typed with
// probabilities and the print flag (report, printer copy, the records saved, boxes 96..100
// stored), stored data loaded with the print flag from its own record, a fault refused beside
// its box and in the same words on the results page, the payoff boxes refused beyond 75 with
// the way back to the data, Enter-to-next.
#include <QDir>
#include <QFileInfo>

#include "core/slot_file.h"
#include "decision/gamean/gamean_screens.h"
#include "decision/gamean_examples.h"
#include "decision/gamean_results.h"
#include "support/limit_refusal_check.h"
#include "support/limit_walk.h"
#include "support/qtest_registry.h"
#include "support/screen_reading_check.h"
#include "support/screens_test_support.h"

using namespace screenstest;
namespace ui = decision::gamean_ui;

class GameanScreensTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

 private slots:
  void init() { start({QStringLiteral("GAMEAN"), QStringLiteral("GAMEAN"), ui::AddGameanScreens}); }
  void cleanup() { stop(); }

  void typedWithProbabilitiesAndPrinted() {
    shell::EntryScreen* e = openEntry({1, 4});
    QVERIFY(e);
    const decision::GameanInput input =
        decision::GameanExampleInput(decision::GameanExamples().at(1));
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 78, 79, 80, 81}) {
      Type(e->box(k), QString::fromStdString(input.cells[k]));
    }
    Type(e->box(100), QStringLiteral("备注"));
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r && r->isVisible());
    QVERIFY2(r->reportText().contains(QStringLiteral("最优方案为:第 2 种方案, 期望收益为: 44")),
             qPrintable(r->reportText()));
    QVERIFY(r->reportText().contains(QStringLiteral("方案,最大遗憾值: 15")));
    QCOMPARE(recorded_.printed.size(), size_t{1});
    QVERIFY(EndsWithEndDoc(recorded_.printed.front()));
    QCOMPARE(read(1, 1), (core::Record{"1", " ", " ", " ", " "}));
    QCOMPARE(read(1, 21)[4], std::string("备注"));  // box 100 is stored
    QCOMPARE(QFileInfo(slotPath(1)).size(), 21 * 128);
    QCOMPARE(r->reportText(), QString::fromStdString(core::ReportToText(
                                  decision::GameanResults(*program_->slotFile()).screen)));
  }

  void storedDataLoadedWithThePrintFlagFromItsRecord() {
    decision::GameanInput input = decision::GameanExampleInput(decision::GameanExamples().front());
    std::vector<std::pair<int, core::Record>> records = decision::GameanRecords(input);
    records[0].second[0] = "9";  // record 1's flag is not shown in any box
    storeRecords(5, records);
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    QCOMPARE(e->box(1)->text(), QStringLiteral("2"));
    QCOMPARE(e->box(78)->text(), QStringLiteral("0"));
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r->reportText().contains(QStringLiteral("一、悲观原则:选择第 2 方案,")));
    QVERIFY(recorded_.printed.empty());
  }

  // Every declared limit, walked on the shipped example.
  void everyDeclaredLimitGivesOneVerdict() {
    storeRecords(5, decision::GameanRecords(
                        decision::GameanExampleInput(decision::GameanExamples().front())));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(limitcheck::WalkDeclaredLimits(e, ui::kSolveButton, slotPath(5),
                                           decision::GameanPages()) > 0);
  }

  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("states") << 2 << QStringLiteral("31")
                            << QStringLiteral("状态（列）数必须是 1 到 30 的整数（输入的是“31”）");
    QTest::newRow("payoff") << 7 << QStringLiteral("1O")
                            << QStringLiteral(
                                   "第5个收益数据必须是 -1E15 到 1E15 之间的数（输入的是“1O”）");
    QTest::newRow("probability")
        << 81 << QStringLiteral("120")
        << QStringLiteral("第3个状态的概率(％) 必须是 0 到 100 之间的数（输入的是“120”）");
  }
  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    storeRecords(5, decision::GameanRecords(
                        decision::GameanExampleInput(decision::GameanExamples().front())));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    Type(e->box(decision::kGameanPrintFlagBox), QStringLiteral("1"));  // not saved either
    limitcheck::ExpectRefusedBesideItsBox(e, ui::kSolveButton,
                                          program_->existingForm(ui::kResultsScreen), slotPath(5),
                                          box, typed, message);
  }

  void aFaultInTheFileIsNamedInRed() {
    decision::GameanInput input = decision::GameanExampleInput(decision::GameanExamples().front());
    input.cells[4] = "二十";
    storeRecords(5, decision::GameanRecords(input));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    limitcheck::ExpectStoredFaultSaid(
        e, ui::kSolveButton, decision::GameanPages(), slotPath(5),
        QStringLiteral("第2个收益数据必须是 -1E15 到 1E15 之间的数（输入的是“二十”）"));
  }

  // m x n beyond the 75 payoff boxes is refused beside 状态（列）数, naming 方案（行）数 and the
  // bound, before any payoff is asked for and before anything is saved.
  void tableBeyondThePayoffBoxesIsRefusedByItsCounts() {
    storeRecords(5, decision::GameanRecords(
                        decision::GameanExampleInput(decision::GameanExamples().front())));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    Type(e->box(1), QStringLiteral("8"));
    limitcheck::ExpectRefusedBesideItsBox(
        e, ui::kSolveButton, program_->existingForm(ui::kResultsScreen), slotPath(5), 2,
        QStringLiteral("10"),
        QStringLiteral("状态（列）数必须是 1 到 9 的整数，方案（行）数为 8 时收益表最多 75 个数"
                       "（输入的是“10”）"));
    if (QTest::currentTestFailed()) return;
    QCOMPARE(e->box(1)->text(), QStringLiteral("8"));
  }

  // At every count of alternatives and states the payoff boxes hold, with and without
  // probabilities, no text of the report stands on another: a table wide enough to reach the
  // block of the four choices moves the block below the tables.
  void noReportTextOnAnotherAtAnyCount() {
    shell::ResultsScreen* r = program_->resultsScreen(ui::kResultsScreen);
    QVERIFY(r);
    for (int n = 1; n <= decision::kGameanMaxStates; ++n) {
      for (int m = 1; m <= decision::kGameanMaxAlternatives; ++m) {
        if (m * n > decision::kGameanPayoffBoxes) break;
        for (const bool risk : {false, true}) {
          if (risk && n > decision::kGameanMaxProbabilities) continue;
          decision::GameanInput input;
          input.cells[1] = std::to_string(m);
          input.cells[2] = std::to_string(n);
          for (int i = 1; i <= m; ++i) {
            for (int j = 1; j <= n; ++j) {
              // Payoffs of the widest width, apart by the most, so regrets are wide too.
              input.cells[decision::GameanPayoffBox(n, i, j)] = (i + j) % 2 ? "-9999" : "9999";
            }
          }
          for (int j = 1; risk && j <= n; ++j) input.cells[decision::ProbabilityBox(j)] = "33.3";
          storeRecords(5, decision::GameanRecords(input));
          core::SlotError error;
          const auto file = core::SlotFile::Open(slotPath(5).toStdString(), &error);
          QVERIFY(file);
          r->showReport(decision::GameanResults(*file));
          const QString at =
              QStringLiteral("m %1, n %2%3: ").arg(m).arg(n).arg(risk ? ", risk" : "");
          QVERIFY2(r->reportText().contains(QStringLiteral("不同决策原则下的决策方案:")),
                   qPrintable(at + r->reportText()));
          const QStringList problems = readingtest::ReportProblems(r);
          QVERIFY2(problems.isEmpty(), qPrintable(at + problems.join(QLatin1Char('\n'))));
        }
      }
    }
  }

  void enterMovesToTheNextBox() {
    expectEnterMoves(openEntry({1}), {{1, 2}, {2, 3}, {77, 78}, {79, 80}, {99, 100}});
  }

  // Set ORC_SCREENSHOT_DIR to save a picture of every screen.
  void screenshots() {
    const QByteArray dirName = qgetenv("ORC_SCREENSHOT_DIR");
    if (dirName.isEmpty()) QSKIP("set ORC_SCREENSHOT_DIR to save the screens");
    QDir out(QString::fromLocal8Bit(dirName));
    QVERIFY(out.mkpath("."));
    storeRecords(
        5, decision::GameanRecords(decision::GameanExampleInput(decision::GameanExamples().at(1))));
    program_->show(ui::kMainScreen);
    QVERIFY(program_->form(ui::kMainScreen)->grab().save(out.filePath("GAMEAN_Form1.png")));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e->grab().save(out.filePath("GAMEAN_Form3.png")));
    QVERIFY(solve(e)->grab().save(out.filePath("GAMEAN_Form4.png")));
  }
};

ORC_QTEST_REGISTER(GameanScreensTest)
#include "gamean_screens_qtest.moc"
