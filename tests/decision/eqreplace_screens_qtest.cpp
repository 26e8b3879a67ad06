// EQREPLACE walked through its screens under the offscreen platform: typed data solved and
// saved (record 1 holds box 1 five times), stored data loaded, a fault refused beside its box
// and in the same words on the results page, the way back from a refused result,
// Enter-to-next and the exit.
#include <QDir>
#include <QFileInfo>

#include "core/slot_file.h"
#include "decision/eqreplace/eqreplace_screens.h"
#include "decision/eqreplace_examples.h"
#include "decision/eqreplace_results.h"
#include "support/limit_refusal_check.h"
#include "support/limit_walk.h"
#include "support/qtest_registry.h"
#include "support/screens_test_support.h"

using namespace screenstest;
namespace ui = decision::eqreplace_ui;

// Each private slot runs with a freshly started EQREPLACE program, whose slot files use the stem
// "RENEWAL", and the program is stopped again after each slot.
class EqreplaceScreensTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

 private slots:
  void init() {
    start({QStringLiteral("EQREPLACE"), QStringLiteral("RENEWAL"), ui::AddEqreplaceScreens});
  }
  void cleanup() { stop(); }

  void typedSolvedAndSaved() {
    shell::EntryScreen* e = openEntry({1});
    QVERIFY(e);
    QVERIFY(e->box(1)->text().isEmpty());
    const decision::RenewalInput input =
        decision::RenewalExampleInput(decision::RenewalExamples().front());
    // The example's cells are 1-based, matching the box numbers, so boxes 1 to 18 are typed
    // straight from cells[1] to cells[18].
    for (int k = 1; k <= 18; ++k) Type(e->box(k), QString::fromStdString(input.cells[k]));
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r && r->isVisible());
    QVERIFY2(r->reportText().contains(QStringLiteral("4583.082")), qPrintable(r->reportText()));
    QVERIFY(
        r->reportText().contains(QStringLiteral("    分析结果:设备在第 3 年底进行更新最为适宜。")));
    // Record 1 repeats the purchase cost from box 1 across all five of its fields, and record 2
    // starts the rest of the data.
    QCOMPARE(read(5, 1), (core::Record{"10000", "10000", "10000", "10000", "10000"}));
    QCOMPARE(read(5, 2), (core::Record{"10000", "10", "5", "1", "6000"}));
    // The saved file is exactly ten 128-byte records, whatever the data, so a change to the record
    // layout shows up here.
    QCOMPARE(QFileInfo(slotPath(5)).size(), 10 * 128);
    // The report shown on screen must equal what RenewalResults computes from the slot file the
    // program just wrote, so the file and the screen cannot disagree.
    QCOMPARE(r->reportText(), QString::fromStdString(core::ReportToText(
                                  decision::RenewalResults(*program_->slotFile()).screen)));
    Click(r, ui::kExitButton);
    QCOMPARE(exits_, 1);
  }

  void storedDataLoadedAndNotWrittenInLoadMode() {
    decision::RenewalInput input = decision::RenewalExampleInput(decision::RenewalExamples().at(2));
    storeRecords(2, decision::RenewalRecords(input));
    shell::EntryScreen* e = openEntry({2, 5});
    QVERIFY(e);
    // Loading must fill the boxes from the file stored in slot 2: the rate box reads 0 and box 8
    // reads 4500.
    QCOMPARE(e->box(2)->text(), QStringLiteral("0"));
    QCOMPARE(e->box(8)->text(), QStringLiteral("4500"));
    Type(e->box(3), QStringLiteral("2"));  // load mode: the file as stored is computed
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r->reportText().contains(QStringLiteral("使用年限N0= 4")));
    QVERIFY(r->reportText().contains(QStringLiteral("年利率为0")));
    // Record 2's third field still holds the stored life of 4, so the 2 typed into box 3 was
    // neither used nor written in load mode.
    QCOMPARE(read(2, 2)[2], std::string("4"));
  }

  // Every declared limit, walked on the shipped example.
  void everyDeclaredLimitGivesOneVerdict() {
    // The shipped example is stored in slot 5 first, so every limit is walked from data that is
    // accepted as stored.
    storeRecords(5, decision::RenewalRecords(
                        decision::RenewalExampleInput(decision::RenewalExamples().front())));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(limitcheck::WalkDeclaredLimits(e, ui::kSolveButton, slotPath(5),
                                           decision::EqreplacePages()) > 0);
  }

  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("life") << decision::kRenewalYearsBox << QStringLiteral("15")
                          << QStringLiteral(
                                 "使用年限(n的最大值) 必须是 1 到 14 的整数（输入的是“15”）");
    QTest::newRow("salvage")
        << decision::SalvageBox(4) << QStringLiteral("25OO")
        << QStringLiteral("第4行的设备残值必须是 -1E15 到 1E15 之间的数（输入的是“25OO”）");
    // "1E300" is a valid number far beyond ±1E15, so this row shows that the refusal comes from
    // the range and not from a parse failure.
    QTest::newRow("too large") << decision::kRenewalCostBox << QStringLiteral("1E300")
                               << QStringLiteral(
                                      "购置成本必须是 -1E15 到 1E15 之间的数（输入的是“1E300”）");
  }
  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    storeRecords(5, decision::RenewalRecords(
                        decision::RenewalExampleInput(decision::RenewalExamples().front())));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    // A valid rate of 12 typed before the faulty box must be lost as well, since a refused run
    // saves nothing.
    Type(e->box(decision::kRenewalRateBox), QStringLiteral("12"));  // not saved either
    limitcheck::ExpectRefusedBesideItsBox(e, ui::kSolveButton,
                                          program_->existingForm(ui::kResultsScreen), slotPath(5),
                                          box, typed, message);
  }

  void aFaultInTheFileIsNamedInRed() {
    decision::RenewalInput input =
        decision::RenewalExampleInput(decision::RenewalExamples().front());
    // The life of 15 is stored in the file itself, one above the limit of 14, so the fault must be
    // named in red when the stored data is computed.
    input.cells[decision::kRenewalYearsBox] = "15";
    storeRecords(5, decision::RenewalRecords(input));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    limitcheck::ExpectStoredFaultSaid(
        e, ui::kSolveButton, decision::EqreplacePages(), slotPath(5),
        QStringLiteral("使用年限(n的最大值) 必须是 1 到 14 的整数（输入的是“15”）"));
  }

  // A rate close to -100 per cent passes the limits but takes an annual cost beyond single
  // precision: the results screen refuses it, and "返回" leads back to the data as typed.
  void aRefusedResultLeadsBackToTheData() {
    shell::EntryScreen* e = openEntry({1});
    const decision::RenewalInput input =
        decision::RenewalExampleInput(decision::RenewalExamples().front());
    for (int k = 1; k <= 18; ++k) Type(e->box(k), QString::fromStdString(input.cells[k]));
    // This rate passes the limit of "greater than -100", so the fault only shows up once the
    // annual cost is computed.
    Type(e->box(decision::kRenewalRateBox), QStringLiteral("-99.9999999"));
    shell::ResultsScreen* r = solve(e);
    expectOneRedLineNaming(r, QStringLiteral("年平均成本超出单精度数的范围"));
    Click(r, ui::kBackButton);
    QVERIFY(e->isVisible() && !r->isVisible());
    // After "返回" the entry screen keeps everything as typed, both the rejected rate and the
    // untouched salvage of row 3.
    QCOMPARE(e->box(decision::kRenewalRateBox)->text(), QStringLiteral("-99.9999999"));
    QCOMPARE(e->box(decision::SalvageBox(3))->text(), QStringLiteral("3500"));
  }

  void enterMovesToTheNextBox() {
    // Each pair is a box and the box Enter moves to next, from the header boxes into the table and
    // on to box 45.
    expectEnterMoves(openEntry({1}), {{1, 2}, {3, 4}, {6, 7}, {44, 45}});
  }

  // Set ORC_SCREENSHOT_DIR to save a picture of every screen.
  void screenshots() {
    const QByteArray dirName = qgetenv("ORC_SCREENSHOT_DIR");
    // Without the environment variable the slot is skipped, so routine runs write no files.
    if (dirName.isEmpty()) QSKIP("set ORC_SCREENSHOT_DIR to save the screens");
    QDir out(QString::fromLocal8Bit(dirName));
    QVERIFY(out.mkpath("."));
    storeRecords(5, decision::RenewalRecords(
                        decision::RenewalExampleInput(decision::RenewalExamples().front())));
    program_->show(ui::kMainScreen);
    // Main screen, entry screen and results screen are each saved under their form name, with the
    // entry screen showing slot 5's stored example.
    QVERIFY(program_->form(ui::kMainScreen)->grab().save(out.filePath("EQREPLACE_Form1.png")));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e->grab().save(out.filePath("EQREPLACE_Form3.png")));
    QVERIFY(solve(e)->grab().save(out.filePath("EQREPLACE_Form4.png")));
  }
};

ORC_QTEST_REGISTER(EqreplaceScreensTest)
#include "eqreplace_screens_qtest.moc"
