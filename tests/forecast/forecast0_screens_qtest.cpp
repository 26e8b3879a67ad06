// FORECAST0 walked through its screens under the offscreen platform: main screen -> entry
// screen -> results (report and chart) -> exit, new data saved and computed, the print switch
// loaded back and kept by a modify-save, the typed file number, a fault refused beside its
// box before saving, and a fault in the file named in the same words on the results page,
// whose "返回" leads back to the data.
#include <QLabel>
#include <QLineEdit>

#include "core/slot_file.h"
#include "forecast/forecast0/forecast0_screens.h"
#include "forecast/forecast_examples.h"
#include "forecast/forecast_method.h"
#include "forecast/forecast_results.h"
#include "forecast/forecast_types.h"
#include "support/limit_refusal_check.h"
#include "support/limit_walk.h"
#include "support/qtest_registry.h"
#include "support/screen_reading_check.h"
#include "support/screens_test_support.h"
#include "support/slot_test_support.h"

using namespace screenstest;
namespace ui = forecast::forecast0_ui;

namespace {

std::vector<std::pair<int, core::Record>> Stored(const std::string& example,
                                                 const std::string& printFlag = "0") {
  forecast::ForecastInput input =
      forecast::ForecastExampleInput(forecast::ForecastExampleNamed(example));
  input.printFlag = printFlag;
  return forecast::ForecastRecords(input);
}

}  // namespace

class Forecast0ScreensTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

  // Every record of slot 5: the header and boxes 1..130.
  std::vector<core::Record> records() {
    std::vector<core::Record> all;
    for (int r = 1; r <= forecast::kForecastLastRecord; ++r) all.push_back(read(5, r));
    return all;
  }

  shell::EntryScreen* openWithTyped(const QString& typed) {
    shell::MainScreen* main = program_->mainScreen(ui::kMainScreen);
    program_->show(ui::kMainScreen);
    Type(main->typedBox(), typed);
    Click(main, ui::kOkButton);
    shell::EntryScreen* entry = program_->entryScreen(ui::kEntryScreen);
    return entry && entry->isVisible() ? entry : nullptr;
  }

 private slots:
  void init() {
    start({QStringLiteral("FORECAST0"), QStringLiteral("SJNH"), ui::AddForecast0Screens});
  }
  void cleanup() { stop(); }

  // OK -> entry (loaded) -> "存盘计算" -> report, chart and printer copy -> "退出".
  void walkToTheResultsAndTheChart() {
    storeRecords(5, Stored("straight_line", "1"));
    shell::EntryScreen* entry = openEntry({});
    QVERIFY(entry);
    QCOMPARE(entry->box(forecast::kForecastCountBox)->text(), QStringLiteral("10"));
    QCOMPARE(entry->box(3)->text(), QStringLiteral("9"));
    QCOMPARE(entry->box(forecast::kForecastPrintBox)->text(), QStringLiteral("1"));  // loaded back
    shell::ResultsScreen* results = solve(entry);
    QVERIFY(results && results->isVisible() && !entry->isVisible());
    const QString report = results->reportText();
    QVERIFY2(report.contains(QStringLiteral("模型参数: 3.000/  3.000/  3.000/   ")),
             qPrintable(report));
    QVERIFY(report.contains(QStringLiteral("\n   11   25.00     25.00     25.00    ")));
    // The chart: axes, one red circle per observation, the straight line from t = 1 to 14.
    QVERIFY(report.contains(QStringLiteral("@line 200 8000 12000 8000\n")));
    QCOMPARE(report.count(QStringLiteral("@circle")), 10);
    // t = 1: 8000 - 5 * 3500 / 46; the range reaches up to twice the highest observation, 23,
    // as the exponential curve rises to 49.85 at t = 14.
    QVERIFY(report.contains(QStringLiteral("@circle 733 7620 60 #FF0000\n")));
    QVERIFY(report.contains(QStringLiteral("一次曲线")));
    QCOMPARE(recorded_.printed.size(), size_t{1});
    QVERIFY(EndsWithEndDoc(recorded_.printed[0]));
    Click(results, ui::kExitButton);
    QCOMPARE(exits_, 1);
  }

  // The chart keeps to its frame on the series whose curves left it: no curve runs through
  // the forecasts, the closing rule or a curve's name, the names stand apart, and every name
  // and the note on the exponential curve stand whole in view.
  void chartKeepsClearOfTheReport_data() {
    QTest::addColumn<QStringList>("values");
    const auto example = forecast::ForecastExampleNamed("worked_example").values;
    QStringList worked;
    for (const std::string& v : example) worked << QString::fromStdString(v);
    QTest::newRow("worked example") << worked;
    QTest::newRow("its first three") << worked.mid(0, 3);
    QTest::newRow("two below zero") << QStringList{"-5", "-3"};
    QTest::newRow("a steep end") << QStringList{"1", "2", "3", "4", "5", "30"};
    QTest::newRow("falling") << QStringList{"40", "31", "25", "20", "18", "17", "9"};
    QTest::newRow("about zero") << QStringList{"-4", "-1", "2", "-3", "1", "5", "-2"};
    QTest::newRow("two below one above") << QStringList{"-5", "-3", "15.8"};
  }
  void chartKeepsClearOfTheReport() {
    QFETCH(QStringList, values);
    forecast::ForecastExample series{"chart", "图", std::to_string(values.size()), " 1", "0",
                                     {},      {}};
    for (const QString& v : values) series.values.push_back(v.toStdString());
    storeRecords(5, forecast::ForecastRecords(forecast::ForecastExampleInput(series)));
    shell::EntryScreen* entry = openEntry({});
    QVERIFY(entry);
    shell::ResultsScreen* results = solve(entry);
    QVERIFY(results && results->isVisible());
    QVERIFY(results->reportText().contains(QStringLiteral("一次曲线\n")));  // a curve's name
    const QStringList problems =
        readingtest::ReportProblems(results) + readingtest::DrawingProblems(results);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }

  void newDataIsSavedAndComputed() {
    shell::EntryScreen* entry = openEntry({1});
    QVERIFY(entry);
    QCOMPARE(entry->box(forecast::kForecastCountBox)->text(), QStringLiteral("  "));
    QCOMPARE(entry->box(forecast::kForecastFlagBox)->text(), QStringLiteral(" 1"));
    QCOMPARE(entry->box(1)->text(), QString());
    Type(entry->box(forecast::kForecastCountBox), QStringLiteral("3"));
    Type(entry->box(1), QStringLiteral("2"));
    Type(entry->box(2), QStringLiteral("5"));
    Type(entry->box(3), QStringLiteral("4"));
    shell::ResultsScreen* results = solve(entry);
    QVERIFY(results);
    QVERIFY2(results->reportText().contains(QStringLiteral("数据不足")),
             qPrintable(results->reportText()));
    QCOMPARE(read(5, 1)[0], std::string("3"));
    QCOMPARE(read(5, 2)[2], std::string("4"));
    QVERIFY(recorded_.printed.empty());
  }

  void modifySaveKeepsThePrintSwitch() {
    storeRecords(5, Stored("straight_line", "1"));
    shell::EntryScreen* entry = openEntry({3});
    QVERIFY(entry);
    Type(entry->box(2), QStringLiteral("7.5"));
    QVERIFY(solve(entry));
    QCOMPARE(read(5, 1)[3], std::string("1"));
    QCOMPARE(read(5, 2)[1], std::string("7.5"));
  }

  void loadModeComputesFromTheFile() {
    storeRecords(5, Stored("straight_line"));
    shell::EntryScreen* entry = openEntry({2});
    QVERIFY(entry);
    Type(entry->box(1), QStringLiteral("100"));
    shell::ResultsScreen* results = solve(entry);
    QVERIFY(results->reportText().contains(QStringLiteral("模型参数: 3.000/")));
    QCOMPARE(read(5, 2)[0], std::string("5"));
  }

  void typedFileNumberNamesTheFile() {
    storeFile(QStringLiteral("SJNH12.dat"), Stored("years"));
    shell::EntryScreen* entry = openWithTyped(QStringLiteral("12"));
    QVERIFY(entry);
    QCOMPARE(entry->box(61)->text(), QStringLiteral("2001"));
    QVERIFY(solve(entry)->reportText().contains(QStringLiteral("   21   205.00")));
  }

  // A box beyond its limit is refused on the entry screen by its label or its place in the
  // grid, beside the box, with the cursor in it: nothing is saved and what was typed stays.
  // Every declared limit, walked on stored examples of both spacings: the table the typed
  // flag picks (the x values only where the spacing is unequal).
  void everyDeclaredLimitGivesOneVerdict_data() {
    QTest::addColumn<QString>("flag");
    QTest::newRow("equal spacing") << QStringLiteral("1");
    QTest::newRow("unequal spacing") << QStringLiteral("0");
  }
  void everyDeclaredLimitGivesOneVerdict() {
    QFETCH(QString, flag);
    storeRecords(5, Stored("straight_line", flag.toStdString()));
    shell::EntryScreen* entry = openEntry({});
    const auto limitsOf = [](const std::vector<std::string>& cells) {
      const size_t flagBox = forecast::kForecastFlagBox;
      return forecast::ForecastBoxLimits(
          {}, forecast::EqualIntervalFlag(flagBox < cells.size() ? cells[flagBox] : ""));
    };
    QVERIFY(limitcheck::WalkDeclaredLimits(entry, ui::kSolveButton, slotPath(5),
                                           forecast::ForecastPages(), limitsOf) > 0);
  }

  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved_data() {
    QTest::addColumn<QString>("flag");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("count") << QStringLiteral(" 1") << forecast::kForecastCountBox
                           << QStringLiteral("51")
                           << QStringLiteral("数据个数必须是 1 到 50 的整数（输入的是“51”）");
    QTest::newRow("observation")
        << QStringLiteral(" 1") << 4 << QStringLiteral("4x")
        << QStringLiteral("第4个观测数据必须是 -1E15 到 1E15 之间的数（输入的是“4x”）");
    QTest::newRow("too large")
        << QStringLiteral(" 1") << 2 << QStringLiteral("1E300")
        << QStringLiteral("第2个观测数据必须是 -1E15 到 1E15 之间的数（输入的是“1E300”）");
    QTest::newRow("forecast point")
        << QStringLiteral("0") << 75 << QStringLiteral("?")
        << QStringLiteral("第5个预测点的自变量数据必须是 -1E15 到 1E15 之间的数（输入的是“?”）");
  }
  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved() {
    QFETCH(QString, flag);
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    storeRecords(5, Stored("straight_line"));
    const std::vector<core::Record> before = records();
    shell::EntryScreen* entry = openEntry({});
    QVERIFY(entry);
    Type(entry->box(forecast::kForecastTitleBox), QStringLiteral("改过的题目"));
    Type(entry->box(forecast::kForecastFlagBox), flag);
    if (flag != QStringLiteral(" 1")) {  // unequal intervals: x_1..x_10 typed
      for (int k = 61; k <= 70; ++k) Type(entry->box(k), QString::number(k - 60));
    }
    Type(entry->box(box), typed);
    Click(entry, ui::kSolveButton);
    QVERIFY(entry->isVisible());
    QVERIFY(!program_->resultsScreen(ui::kResultsScreen)->isVisible());
    QLabel* said = entry->limitMessage();
    QVERIFY(said && said->isVisible());
    QCOMPARE(said->text(), message);
    QCOMPARE(entry->box(box)->text(), typed);
    QCOMPARE(entry->focusWidget(), static_cast<QWidget*>(entry->box(box)));
    QVERIFY(records() == before);  // nothing saved, not even the new title
  }

  // A number typed in a Chinese input method's full-width mode: the student sees 12 in a box
  // whose range holds it, and the refusal beside the box says why it is refused.
  void fullWidthDigitsAreRefusedWithTheirCause_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("observation")
        << 4 << QStringLiteral("１２")
        << QStringLiteral("第4个观测数据含有全角字符，请用半角数字输入（输入的是“１２”）");
    QTest::newRow("observation with a point")
        << 9 << QStringLiteral("１２．")
        << QStringLiteral("第9个观测数据含有全角字符，请用半角数字输入（输入的是“１２．”）");
    QTest::newRow("count") << forecast::kForecastCountBox << QStringLiteral("１２")
                           << QStringLiteral(
                                  "数据个数含有全角字符，请用半角数字输入（输入的是“１２”）");
  }
  void fullWidthDigitsAreRefusedWithTheirCause() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    storeRecords(5, Stored("straight_line"));
    shell::EntryScreen* entry = openEntry({});
    limitcheck::ExpectRefusedBesideItsBox(entry, ui::kSolveButton,
                                          program_->resultsScreen(ui::kResultsScreen), slotPath(5),
                                          box, typed, message);
  }

  // x values the flag as typed leaves unread are no fault.
  void xValuesAtEqualIntervalsAreNotChecked() {
    storeRecords(5, Stored("straight_line"));
    shell::EntryScreen* entry = openEntry({});
    QVERIFY(entry);
    Type(entry->box(62), QStringLiteral("abc"));
    QVERIFY(solve(entry));
    QCOMPARE(read(5, 14)[1], std::string("abc"));  // box 62
  }

  // The same fault in a slot file is refused on the results page in the entry screen's words.
  void aFaultInTheFileIsNamedInRed() {
    storeRecords(5, Stored("count_beyond_tables"));
    shell::EntryScreen* entry = openEntry({});
    QVERIFY(entry);
    Click(entry, ui::kSolveButton);
    QVERIFY(entry->limitMessage() && entry->limitMessage()->isVisible());
    const QString said = entry->limitMessage()->text();
    QCOMPARE(said, QStringLiteral("数据个数必须是 1 到 50 的整数（输入的是“51”）"));
    core::SlotError error;
    auto file = core::SlotFile::Open(slotPath(5).toStdString(), &error, core::SlotAccess::kRead);
    QVERIFY(file);
    for (const core::ResultsPage& page : forecast::ForecastPages()) {
      QCOMPARE(slot_test::RedLines(page.compute(*file).screen),
               std::vector<std::string>{said.toStdString()});
    }
  }

  // A file computed as it stands (mode 2) reaches the results page with its fault; "返回"
  // leads back to the entry screen with what was typed there.
  void returnLeadsBackToTheTypedData() {
    storeRecords(5, Stored("count_beyond_tables"));
    shell::EntryScreen* entry = openEntry({2});
    QVERIFY(entry);
    Type(entry->box(forecast::kForecastCountBox), QStringLiteral("5"));
    for (int k = 2; k <= 5; ++k) Type(entry->box(k), QString::number(k));  // y_2..y_5
    shell::ResultsScreen* results = solve(entry);
    QVERIFY(results && results->isVisible());
    expectOneRedLineNaming(
        results, QStringLiteral("（数据文件中存的是“51”；“调用磁盘数据”方式不保存修改）"));
    Click(results, ui::kBackButton);
    QVERIFY(entry->isVisible() && !results->isVisible());
    QCOMPARE(entry->box(forecast::kForecastCountBox)->text(), QStringLiteral("5"));
  }
};

ORC_QTEST_REGISTER(Forecast0ScreensTest)
#include "forecast0_screens_qtest.moc"
