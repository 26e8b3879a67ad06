// STATDIST0 walked through its screens under the offscreen platform: main screen, help and
// back, the entry grid of 120 values and its records, the sample size refused at save, the
// summary, "划分区间" pressed twice (two tables, one chart), a refused class width, and the
// load mode computing from the file.
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include "core/slot_file.h"
#include "forecast/statdist0/statdist0_screens.h"
#include "forecast/statdist_examples.h"
#include "forecast/statdist_results.h"
#include "support/form_layout_check.h"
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
    expectOneRedLineNaming(r, QStringLiteral("间隔值“0”"));
  }

  void sampleSizesTheFileCannotHoldAreRefusedAtSave() {
    shell::EntryScreen* e = openEntry({1});
    for (const QString& size : {QStringLiteral("0"), QStringLiteral("121"), QStringLiteral("")}) {
      recorded_.messages.clear();
      Type(e->box(1), size);
      Click(e, QStringLiteral("Command1"));
      QVERIFY(e->isVisible());
      QCOMPARE(recorded_.messages.size(), 1);
      QVERIFY2(recorded_.messages[0].contains(QStringLiteral("数据个数")),
               qPrintable(recorded_.messages[0]));
    }
    QCOMPARE(QFileInfo(slotPath(5)).size(), 0);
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

  void everyScreenFitsAndReadsCleanly() {
    const QStringList problems = layouttest::ProgramLayoutProblems(*program_);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }
};

ORC_QTEST_REGISTER(StatdistScreensTest)
#include "statdist0_screens_qtest.moc"
