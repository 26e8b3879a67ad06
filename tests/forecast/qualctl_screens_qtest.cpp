// QUALCTL walked through its screens under the offscreen platform: main screen, help screen
// and back, the entry grid with its record layout, a box beyond its limit refused beside it
// (and in the same words on the results page), the chart on the results screen, and the load
// mode computing from the file.
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <string>

#include "core/slot_file.h"
#include "forecast/qualctl/qualctl_screens.h"
#include "forecast/qualctl_examples.h"
#include "forecast/qualctl_results.h"
#include "support/limit_refusal_check.h"
#include "support/limit_walk.h"
#include "support/qtest_registry.h"
#include "support/screens_test_support.h"

using namespace screenstest;
namespace ui = forecast::qualctl_ui;

class QualctlScreensTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

 private slots:
  void init() {
    start({QStringLiteral("QUALCTL"), QStringLiteral("QUALCTL"), ui::AddQualctlScreens});
  }

  void cleanup() { stop(); }

  void typedValuesGiveTheChart() {
    shell::EntryScreen* e = openEntry({1, 6});
    QVERIFY(e);
    QCOMPARE(e->box(1)->text(), QString());
    QCOMPARE(e->box(0)->text(), QString());
    Type(e->box(forecast::kQualCountBox), QStringLiteral("5"));
    Type(e->box(forecast::kQualTitleBox), QStringLiteral("五个数"));
    for (int k = 1; k <= 5; ++k) Type(e->box(k), QString::number(k));
    Type(e->box(131), QStringLiteral("99"));  // shown, never stored
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r && r->isVisible());
    QVERIFY2(r->reportText().contains(QStringLiteral("    样本标准差: 1.58113883008419")),
             qPrintable(r->reportText()));
    QVERIFY(r->reportText().contains(QStringLiteral("@circle 1400 4377 30")));
    QCOMPARE(read(3, 1), (core::Record{"5", "", "五个数", "", ""}));
    QCOMPARE(read(3, 2), (core::Record{"1", "2", "3", "4", "5"}));
    QCOMPARE(QFileInfo(slotPath(3)).size(), forecast::kQualLastRecord * 128);
  }

  void enterMovesToTheNextBox() { expectEnterMoves(openEntry({}), {{1, 2}, {20, 21}, {80, 81}}); }

  // A box beyond its limit is refused on the entry screen beside the box, with the cursor
  // in it: nothing is saved and what was typed stays; the slot file's copy of the same fault
  // gets the same words on the results page.
  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("count 1") << forecast::kQualCountBox << QStringLiteral("1")
                             << QStringLiteral("数据个数必须是 2 到 130 的整数（输入的是“1”）");
    QTest::newRow("count 131") << forecast::kQualCountBox << QStringLiteral("131")
                               << QStringLiteral("数据个数必须是 2 到 130 的整数（输入的是“131”）");
    QTest::newRow("value") << 2 << QStringLiteral("2x")
                           << QStringLiteral(
                                  "第2个采样数据必须是 -1E15 到 1E15 之间的数（输入的是“2x”）");
    QTest::newRow("right block")
        << 85 << QStringLiteral("1E300")
        << QStringLiteral("第85个采样数据必须是 -1E15 到 1E15 之间的数（输入的是“1E300”）");
  }
  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    // A box past the worked example's five is put in use by 90 values, every one filled.
    forecast::QualInput stored = forecast::QualExampleInput(forecast::QualExamples()[0]);
    if (box > 5) {
      stored.count = "90";
      for (int k = 1; k <= 90; ++k) stored.cells[k] = std::to_string(k);
    }
    storeRecords(5, forecast::QualRecords(stored));
    const core::Record before = read(5, 1);
    const core::Record valuesBefore = read(5, 2);
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    Type(e->box(forecast::kQualTitleBox), QStringLiteral("改过的题目"));
    limitcheck::ExpectRefusedBesideItsBox(e, QStringLiteral("Command1"),
                                          program_->resultsScreen(ui::kResultsScreen), slotPath(5),
                                          e->box(box), typed, message);
    if (QTest::currentTestFailed()) return;
    QVERIFY(!program_->resultsScreen(ui::kResultsScreen)->isVisible());
    QCOMPARE(read(5, 1), before);  // nothing saved, not even the new title
    QCOMPARE(read(5, 2), valuesBefore);
    // Saved as typed (by an earlier run, say), the results page names it in the same words.
    QVERIFY(e->save());
    limitcheck::ExpectPagesSay(forecast::QualctlPages(), slotPath(5), message);
  }

  // Every declared limit, walked on the shipped example.
  void everyDeclaredLimitGivesOneVerdict() {
    storeRecords(5, forecast::QualRecords(forecast::QualExampleInput(forecast::QualExamples()[0])));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(limitcheck::WalkDeclaredLimits(e, QStringLiteral("Command1"), slotPath(5),
                                           forecast::QualctlPages()) > 0);
  }

  void loadModeComputesFromTheFile() {
    storeRecords(5, forecast::QualRecords(forecast::QualExampleInput(forecast::QualExamples()[0])));
    shell::EntryScreen* e = openEntry({2});
    QCOMPARE(e->box(forecast::kQualCountBox)->text(), QStringLiteral("5"));
    Type(e->box(1), QStringLiteral("100"));
    shell::ResultsScreen* r = solve(e);
    QVERIFY2(r->reportText().contains(QStringLiteral("    样本均值: 3\n")),
             qPrintable(r->reportText()));
    QCOMPARE(read(5, 2)[0], std::string("1"));
  }

  void helpScreenAndBack() {
    program_->show(ui::kMainScreen);
    shell::ShellScreen* main = program_->screen(ui::kMainScreen);
    Click(main, ui::kHelpButton);
    shell::ShellScreen* help = program_->screen(ui::kHelpScreen);
    QVERIFY(help->isVisible() && !main->isVisible());
    QCOMPARE(help->findChild<QLabel*>(QStringLiteral("Label4"))->text(),
             QStringLiteral("四、计算任务"));
    Click(help, QStringLiteral("Command1"));
    QVERIFY(main->isVisible());
  }

  void exitEndsTheProgram() {
    program_->show(ui::kMainScreen);
    Click(program_->screen(ui::kMainScreen), QStringLiteral("Command2"));
    QCOMPARE(exits_, 1);
  }

  void screenshots() {
    const QByteArray dirName = qgetenv("ORC_SCREENSHOT_DIR");
    if (dirName.isEmpty()) QSKIP("set ORC_SCREENSHOT_DIR to save the screens");
    QDir out(QString::fromLocal8Bit(dirName));
    QVERIFY(out.mkpath("."));
    storeRecords(5, forecast::QualRecords(forecast::QualExampleInput(forecast::QualExamples()[4])));
    program_->show(ui::kMainScreen);
    QVERIFY(program_->form(ui::kMainScreen)->grab().save(out.filePath("QUALCTL_Form1.png")));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e->grab().save(out.filePath("QUALCTL_Form3.png")));
    QVERIFY(solve(e)->grab().save(out.filePath("QUALCTL_Form4.png")));
  }
};

ORC_QTEST_REGISTER(QualctlScreensTest)
#include "qualctl_screens_qtest.moc"
