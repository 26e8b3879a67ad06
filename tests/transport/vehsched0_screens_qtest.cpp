// VEHSCHED0 walked through its screens under the offscreen platform: main screen with a
// slot or a typed file number, help screen and back, the entry grid's lower triangle, the
// declared limits refused beside their boxes at "多车路线规划" (the node count in Text1
// among them), box 399's file name, and the routes.
// Set ORC_SCREENSHOT_DIR to also save a picture of each screen.
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPalette>

#include "core/slot_file.h"
#include "support/limit_refusal_check.h"
#include "support/limit_walk.h"
#include "support/qtest_registry.h"
#include "support/screen_reading_check.h"
#include "support/screens_test_support.h"
#include "transport/vehsched0/vehsched0_screens.h"
#include "transport/vehsched_examples.h"
#include "transport/vehsched_results.h"

using namespace screenstest;
namespace ui = transport::vehsched0_ui;

class VehSchedScreensTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

  static QLineEdit* countBox(shell::EntryScreen* e) {
    return e->findChild<QLineEdit*>(ui::kNodeCountBox);
  }

  static bool green(shell::EntryScreen* e, int box) {
    return e->box(box)->palette().color(QPalette::Base) == QColor(0xC0, 0xFF, 0xC0);
  }

  shell::ResultsScreen* press(shell::EntryScreen* e) {
    Click(e, ui::kPlanButton);
    return program_->resultsScreen(ui::kResultsScreen);
  }

 private slots:
  void init() {
    start({QStringLiteral("VEHSCHED0"), QStringLiteral("CLDD"), ui::AddVehSchedScreens,
           ui::kMainScreen, ui::kEntryScreen, ui::kResultsScreen, shell::kMainOkButton,
           ui::kPlanButton});
  }

  void cleanup() { stop(); }

  // Every text of every screen stands out from its background and lies under no box or
  // button.
  void everyTextIsReadable() {
    const QStringList problems = readingtest::ReadingProblems(*program_);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }

  // Enter passes over the boxes that hold values nobody reads or types: the file name (box
  // 399, white on white) after the last grid cell, and the four boxes in the screen's colour
  // (431 to 434) before the capacity.
  void enterPassesOverTheBoxesNobodyReads() {
    shell::EntryScreen* e = openEntry({1});
    QVERIFY(e);
    expectEnterMoves(e, {{397, 398}, {398, 400}, {429, 430}, {430, 435}});
  }

  void newDataShowsTheTriangleOfEightNodes() {
    shell::EntryScreen* e = openEntry({1});
    QVERIFY(e);
    QCOMPARE(countBox(e)->text(), QStringLiteral("8"));
    QCOMPARE(e->box(0)->text(), QStringLiteral("0"));
    for (int i = 1; i <= 7; ++i) {
      QCOMPARE(e->box(transport::VehDiagonalBox(i))->text(), QStringLiteral(" 0"));
      QVERIFY(green(e, transport::VehDistanceBox(i, 0)));
      QVERIFY(green(e, transport::VehDistanceBox(i, i - 1)));
      QVERIFY(!green(e, transport::VehDiagonalBox(i)));
    }
    QVERIFY(e->box(transport::VehDiagonalBox(8))->text().isEmpty());
    QVERIFY(!green(e, transport::VehDistanceBox(8, 0)));
  }

  void typedExampleGivesItsRoutesAndKeepsTheFileBaseName() {
    shell::EntryScreen* e = openEntry({1});
    const transport::VehExample& example = transport::VehExamples()[1];
    const transport::VehInput input = transport::VehExampleInput(example);
    Type(countBox(e), QString::fromStdString(input.count));
    for (int b = 1; b <= transport::kVehCells; ++b) {
      if (!input.cells[b].empty() && b != transport::kVehFileNameBox) {
        Type(e->box(b), QString::fromStdString(input.cells[b]));
      }
    }
    shell::ResultsScreen* r = press(e);
    QVERIFY(r && r->isVisible());
    QVERIFY2(r->reportText().contains(
                 QStringLiteral("      运行路线 1 : 0 → 4 → 5 →0         路线里程: 36")),
             qPrintable(r->reportText()));
    QVERIFY(r->reportText().contains(
        QStringLiteral("      运行路线 2 : 0 → 3 → 1 → 2 →0         路线里程: 26")));
    const QStringList printed = readingtest::ReportProblems(r);  // no text over another
    QVERIFY2(printed.isEmpty(), qPrintable(printed.join(QLatin1Char('\n'))));
    QCOMPARE(e->box(399)->text(), QStringLiteral("CLDD5.dat"));
    QCOMPARE(read(5, 1), (core::Record{"6", "6", "6", "6", "0"}));
    QCOMPARE(read(5, 81)[3], std::string("CLDD5.dat"));
    QCOMPARE(QFileInfo(slotPath(5)).size(), 88 * 128);
  }

  // A fault typed on the entry screen, the node count in Text1 among them, is refused beside
  // its box before anything is saved, the text kept; saved as typed (by an earlier run, say),
  // the results page says the same words.
  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("two nodes") << transport::kVehCountBox << QStringLiteral("2")
                               << QStringLiteral("结点个数必须是 3 到 20 的整数（输入的是“2”）");
    QTest::newRow("21 nodes") << transport::kVehCountBox << QStringLiteral("21")
                              << QStringLiteral("结点个数必须是 3 到 20 的整数（输入的是“21”）");
    QTest::newRow("letters in a distance")
        << transport::VehDistanceBox(4, 0) << QStringLiteral("9km")
        << QStringLiteral("第4行第1列的距离必须是 0 到 1E15 之间的数（输入的是“9km”）");
    QTest::newRow("negative capacity")
        << transport::kVehCapacityBox << QStringLiteral("-9")
        << QStringLiteral("车载重量必须是 0 到 1E15 之间的数（输入的是“-9”）");
  }
  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    storeRecords(5, transport::VehRecords(transport::VehExampleInput(transport::VehExamples()[2])));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    Type(e->box(transport::kVehTitleBox), QStringLiteral("改过的标题"));  // not saved either
    QLineEdit* where = box == transport::kVehCountBox ? countBox(e) : e->box(box);
    limitcheck::ExpectRefusedBesideItsBox(e, ui::kPlanButton,
                                          program_->resultsScreen(ui::kResultsScreen), slotPath(5),
                                          where, typed, message);
    if (QTest::currentTestFailed()) return;
    QVERIFY(e->save());
    limitcheck::ExpectPagesSay(transport::VehSchedPages(), slotPath(5), message);
  }

  // Every declared limit, walked on the five-node example.
  void everyDeclaredLimitGivesOneVerdict() {
    storeRecords(5, transport::VehRecords(transport::VehExampleInput(transport::VehExamples()[2])));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(limitcheck::WalkDeclaredLimits(e, ui::kPlanButton, slotPath(5),
                                           transport::VehSchedPages()) > 0);
  }

  void storedDataRecolouredAndEmptyDistanceNamed() {
    transport::VehInput input = transport::VehExampleInput(transport::VehExamples()[2]);  // n = 5
    input.cells[transport::kVehFileNameBox] = "/a/very/long/folder/CLDD12.dat";
    input.cells[transport::VehDistanceBox(3, 2)] = "";
    storeFile(QStringLiteral("CLDD12.dat"), transport::VehRecords(input));
    shell::MainScreen* main = program_->mainScreen(ui::kMainScreen);
    program_->show(ui::kMainScreen);
    Tick(main, 3);
    Type(main->findChild<QLineEdit*>(ui::kTypedNumberBox), QStringLiteral("12"));
    Click(main, shell::kMainOkButton);
    shell::EntryScreen* e = program_->entryScreen(ui::kEntryScreen);
    QVERIFY(e->isVisible());
    QCOMPARE(countBox(e)->text(), QStringLiteral("5"));
    QCOMPARE(e->box(399)->text(), QStringLiteral("CLDD12.dat"));
    QVERIFY(green(e, transport::VehDistanceBox(4, 3)));
    QVERIFY(!green(e, transport::VehDistanceBox(5, 0)));
    // The empty distance is refused beside its box before anything is saved; the results
    // page says the same from the file.
    Click(e, ui::kPlanButton);
    QVERIFY(e->isVisible());
    QVERIFY(!program_->resultsScreen(ui::kResultsScreen)->isVisible());
    QCOMPARE(e->limitMessage()->text(), QStringLiteral("第3行第3列的距离未填写"));
    limitcheck::ExpectPagesSay(transport::VehSchedPages(), filePath(QStringLiteral("CLDD12.dat")),
                               e->limitMessage()->text());
  }

  void helpScreenAndBack() {
    shell::MainScreen* main = program_->mainScreen(ui::kMainScreen);
    program_->show(ui::kMainScreen);
    Click(main, ui::kHelpButton);
    shell::ShellScreen* help = program_->screen(ui::kHelpScreen);
    QVERIFY(help->isVisible() && !main->isVisible());
    QCOMPARE(help->findChild<QLabel*>(ui::kHelpNote)->text(),
             QStringLiteral("注意：本程序要求结点个数不大于20。"));
    QVERIFY(help->findChild<QWidget*>(ui::kHelpFigure));
    Click(help, ui::kHelpBackButton);
    QVERIFY(main->isVisible());
  }

  void loadModeComputesFromTheFile() {
    storeRecords(5, transport::VehRecords(transport::VehExampleInput(transport::VehExamples()[0])));
    shell::EntryScreen* e = openEntry({2});
    Type(e->box(transport::kVehCapacityBox), QStringLiteral("1"));
    shell::ResultsScreen* r = press(e);
    QVERIFY2(r->reportText().contains(QStringLiteral("0 → 2  → 1  → 0          路线里程: 15")),
             qPrintable(r->reportText()));
    QCOMPARE(read(5, 88)[4], std::string("5"));
  }

  void screenshots() {
    const QByteArray dirName = qgetenv("ORC_SCREENSHOT_DIR");
    if (dirName.isEmpty()) QSKIP("set ORC_SCREENSHOT_DIR to save the screens");
    QDir out(QString::fromLocal8Bit(dirName));
    QVERIFY(out.mkpath("."));
    storeRecords(5, transport::VehRecords(transport::VehExampleInput(transport::VehExamples()[1])));
    program_->show(ui::kMainScreen);
    QVERIFY(program_->form(ui::kMainScreen)->grab().save(out.filePath("VEHSCHED0_Form1.png")));
    Click(program_->form(ui::kMainScreen), ui::kHelpButton);
    QVERIFY(program_->screen(ui::kHelpScreen)->grab().save(out.filePath("VEHSCHED0_Form2.png")));
    Click(program_->screen(ui::kHelpScreen), ui::kHelpBackButton);
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e->grab().save(out.filePath("VEHSCHED0_Form3.png")));
    QVERIFY(press(e)->grab().save(out.filePath("VEHSCHED0_Form5.png")));
  }
};

ORC_QTEST_REGISTER(VehSchedScreensTest)
#include "vehsched0_screens_qtest.moc"
