// STATDIST0 walked through its screens under the offscreen platform: main screen, help and
// back, the entry grid of 120 values and its records, a box beyond its limit refused beside
// it (and in the same words on the results pages), the summary, "划分区间" pressed twice (two
// tables, one chart), a refused class width, and the load mode computing from the file.
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include "core/slot_file.h"
#include "forecast/statdist0/statdist0_screens.h"
#include "forecast/statdist_examples.h"
#include "forecast/statdist_results.h"
#include "support/limit_refusal_check.h"
#include "support/limit_walk.h"
#include "support/qtest_registry.h"
#include "support/screens_test_support.h"

using namespace screenstest;
namespace ui = forecast::statdist0_ui;

class StatdistScreensTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

  static int Count(const QString& text, const QString& part) { return text.count(part); }

 private slots:
  void init() {
    start({QStringLiteral("STATDIST0"), QStringLiteral("statdist"), ui::AddStatdistScreens});
  }

  void cleanup() { stop(); }

  void newDataShowsOnlyStoredBoxes() {
    shell::EntryScreen* e = openEntry({1});
    QVERIFY(e);
    QCOMPARE(e->box(1)->text(), QString());
    QCOMPARE(e->box(125)->text(), QString());
    QVERIFY(e->box(126) == nullptr);  // no box that the file would not keep
  }

  // A second press shows its classes in place of the first's.
  void summaryThenTheLatestClassTableAndItsChart() {
    shell::EntryScreen* e = openEntry({1});
    const forecast::StatExample& example = forecast::StatExamples()[0];
    Type(e->box(1), QString::fromStdString(example.size));
    for (size_t j = 1; j <= example.values.size(); ++j) {
      Type(e->box(forecast::StatValueBox(static_cast<int>(j))),
           QString::fromStdString(example.values[j - 1]));
    }
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r && r->isVisible());
    QVERIFY2(r->reportText().contains(QStringLiteral("      平均值: 15 样本差: 13.22876")),
             qPrintable(r->reportText()));
    QVERIFY(r->reportText().contains(QStringLiteral("例如: 50")));
    QVERIFY(!r->reportText().contains(QStringLiteral("数据区间")));
    Click(r, ui::kClassButton);
    Type(r->findChild<QLineEdit*>(ui::kLastLeftBox), QStringLiteral("40"));
    Click(r, ui::kClassButton);
    const QString text = r->reportText();
    QCOMPARE(Count(text, QStringLiteral("    数据区间:")), 1);
    QVERIFY(text.contains(QStringLiteral("    数据区间: --- 10 --- 20 --- 30 --- 40 ---\n")));
    QCOMPARE(Count(text, QStringLiteral("@line")), 5 * 4);  // five bars of the second press only
    QCOMPARE(read(5, 1), (core::Record{"  ", "  ", "  ", "  ", "  "}));
    QCOMPARE(read(5, 2)[0], std::string("8"));
    QCOMPARE(QFileInfo(slotPath(5)).size(), forecast::kStatLastRecord * 128);
  }

  void aZeroClassWidthIsNamedInRed() {
    storeRecords(5, forecast::StatRecords(forecast::StatExampleInput(forecast::StatExamples()[2])));
    shell::ResultsScreen* r = solve(openEntry({2}));
    Type(r->findChild<QLineEdit*>(ui::kWidthBox), QStringLiteral("0"));
    Click(r, ui::kClassButton);
    QCOMPARE(redLines(r),
             QStringList{QStringLiteral("间隔值必须是大于 0 且不大于 1E15 的数（输入的是“0”）")});
  }

  // A box beyond its limit is refused on the entry screen beside the box, with the cursor
  // in it: nothing is saved and what was typed stays; the slot file's copy of the same fault
  // gets the same words on the results pages.
  // Every declared limit, walked on the shipped example.
  void everyDeclaredLimitGivesOneVerdict() {
    storeRecords(5, forecast::StatRecords(forecast::StatExampleInput(forecast::StatExamples()[0])));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(limitcheck::WalkDeclaredLimits(e, QStringLiteral("Command1"), slotPath(5),
                                           forecast::StatdistPages()) > 0);
  }

  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("size 0") << forecast::kStatSizeBox << QStringLiteral("0")
                            << QStringLiteral("数据个数必须是 1 到 120 的整数（输入的是“0”）");
    QTest::newRow("size 121") << forecast::kStatSizeBox << QStringLiteral("121")
                              << QStringLiteral("数据个数必须是 1 到 120 的整数（输入的是“121”）");
    QTest::newRow("size blank") << forecast::kStatSizeBox << QStringLiteral(" ")
                                << QStringLiteral("数据个数未填写");
    QTest::newRow("value") << forecast::StatValueBox(3) << QStringLiteral("3x")
                           << QStringLiteral(
                                  "第3个统计数据必须是 -1E15 到 1E15 之间的数（输入的是“3x”）");
  }
  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    storeRecords(5, forecast::StatRecords(forecast::StatExampleInput(forecast::StatExamples()[0])));
    const core::Record sizeBefore = read(5, 2);
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    Type(e->box(forecast::StatValueBox(1)), QStringLiteral("99"));
    limitcheck::ExpectRefusedBesideItsBox(e, QStringLiteral("Command1"),
                                          program_->resultsScreen(ui::kResultsScreen), slotPath(5),
                                          e->box(box), typed, message);
    if (QTest::currentTestFailed()) return;
    QVERIFY(!program_->resultsScreen(ui::kResultsScreen)->isVisible());
    QCOMPARE(read(5, 2), sizeBefore);  // nothing saved, not even the changed first value
    // Saved as typed (by an earlier run, say), the results pages name it in the same words.
    QVERIFY(e->save());
    limitcheck::ExpectPagesSay(forecast::StatdistPages(), slotPath(5), message);
  }

  void loadModeComputesFromTheFile() {
    storeRecords(5, forecast::StatRecords(forecast::StatExampleInput(forecast::StatExamples()[1])));
    shell::EntryScreen* e = openEntry({2});
    Type(e->box(1), QStringLiteral("3"));
    shell::ResultsScreen* r = solve(e);
    QVERIFY2(r->reportText().contains(QStringLiteral("    原始数据:  M= 16")),
             qPrintable(r->reportText()));
    QCOMPARE(read(5, 2)[0], std::string("16"));
  }

  // The sample size leads to the first value: the black boxes 2 to 5 take no typing.
  void enterMovesToTheNextBox() {
    expectEnterMoves(openEntry({}), {{1, forecast::StatValueBox(1)}, {6, 7}, {15, 16}});
  }

  void helpScreenAndBack() {
    program_->show(ui::kMainScreen);
    shell::ShellScreen* main = program_->screen(ui::kMainScreen);
    Click(main, ui::kHelpButton);
    shell::ShellScreen* help = program_->screen(ui::kHelpScreen);
    QVERIFY(help->isVisible() && !main->isVisible());
    QCOMPARE(help->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("提示:"));
    Click(help, QStringLiteral("Command1"));
    QVERIFY(main->isVisible());
  }

  void screenshots() {
    const QByteArray dirName = qgetenv("ORC_SCREENSHOT_DIR");
    if (dirName.isEmpty()) QSKIP("set ORC_SCREENSHOT_DIR to save the screens");
    QDir out(QString::fromLocal8Bit(dirName));
    QVERIFY(out.mkpath("."));
    storeRecords(5, forecast::StatRecords(forecast::StatExampleInput(forecast::StatExamples()[4])));
    program_->show(ui::kMainScreen);
    QVERIFY(program_->form(ui::kMainScreen)->grab().save(out.filePath("STATDIST0_Form1.png")));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e->grab().save(out.filePath("STATDIST0_Form3.png")));
    shell::ResultsScreen* r = solve(e);
    Click(r, ui::kClassButton);
    QVERIFY(r->grab().save(out.filePath("STATDIST0_Form4.png")));
  }
};

ORC_QTEST_REGISTER(StatdistScreensTest)
#include "statdist0_screens_qtest.moc"
