// STATDIST0 walked through its screens under the offscreen platform: main screen, help and
// back, the entry grid of 120 values and its records, a box beyond its limit refused beside
// it (and in the same words on the results pages), the summary, "划分区间" pressed twice (two
// tables, one chart), the chart under the report's lines at every count up to the limits, a
// class box refused beside it with the last chart kept, and the load mode computing from the
// file and saying where a refused text came from.
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "core/slot_file.h"
#include "forecast/statdist0/statdist0_screens.h"
#include "forecast/statdist_examples.h"
#include "forecast/statdist_results.h"
#include "platform/screen_fit.h"
#include "support/limit_refusal_check.h"
#include "support/limit_walk.h"
#include "support/qtest_registry.h"
#include "support/screen_state_check.h"
#include "support/screens_test_support.h"

using namespace screenstest;
namespace ui = forecast::statdist0_ui;

namespace {

// A sample of `m` marks between 42 and 97, spread as a class's marks are.
forecast::StatExample Marks(int m) {
  forecast::StatExample sample;
  sample.name = "marks";
  sample.size = std::to_string(m);
  for (int j = 1; j <= m; ++j) sample.values.push_back(std::to_string(42 + j * 37 % 56));
  return sample;
}

// Where the chart of the report on `results` meets its text, as the screen lays the report out
// at its drawing size: every bar, and the base line they stand on, lie under the last text.
QStringList ChartOverText(shell::ResultsScreen* results) {
  platform::ReportCanvas* canvas = results->canvas();
  platform::LayoutTarget target;
  target.device = canvas;
  target.pixelsPerTwip = results->scale() / platform::kTwipsPerPixel;
  target.fontScale = results->scale();
  target.baseFont = canvas->font();
  if (target.baseFont.pointSizeF() > 0) {
    target.baseFont.setPointSizeF(target.baseFont.pointSizeF() * results->scale());
  }
  const platform::ReportLayout layout(canvas->report(), target);
  double textBottom = 0;
  QString lastText;
  std::vector<QLineF> lines;
  layout.forEachItem([&](const platform::ReportDrawItem& item) {
    if (item.kind == platform::ReportDrawItem::Kind::kLine) lines.push_back(item.line);
    if (item.kind != platform::ReportDrawItem::Kind::kText) return;
    const QRectF ink = readingtest::InkedBounds(item);
    if (ink.width() > 0 && ink.bottom() > textBottom) {
      textBottom = ink.bottom();
      lastText = QString::fromUtf8(item.text.data(), static_cast<int>(item.text.size()));
    }
  });
  QStringList problems;
  if (lines.empty()) problems << QStringLiteral("no bar is drawn");
  for (const QLineF& line : lines) {
    if (std::min(line.y1(), line.y2()) <= textBottom + 1) {
      problems << QStringLiteral("a bar's side from (%1, %2) to (%3, %4) reaches \"%5\" (to y %6)")
                      .arg(line.x1())
                      .arg(line.y1())
                      .arg(line.x2())
                      .arg(line.y2())
                      .arg(lastText)
                      .arg(textBottom);
      break;
    }
  }
  return problems;
}

}  // namespace

class StatdistScreensTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

  static int Count(const QString& text, const QString& part) { return text.count(part); }

 private slots:
  void init() {
    start({QStringLiteral("STATDIST0"), QStringLiteral("statdist"), ui::AddStatdistScreens});
  }

  void cleanup() {
    stop();
    platform::SetAvailableScreenSizeForTesting(std::nullopt);
  }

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

  // At every count up to the limits the bars stand under the report's last line, and the
  // screen reads cleanly, at both screen sizes: one value (a bar of the whole height), the
  // worked example, 120 values (eight lines of data and eight sorted), 64 classes. A press
  // refused after a chart (a class width of 0 or 1E300) is said beside its box and leaves the
  // chart as it stood.
  void theBarsStandUnderEveryLineOfTheReport() {
    struct Case {
      const char* name;
      forecast::StatExample sample;
      std::vector<forecast::ClassSettings> presses;  // the class boxes at each press
      bool refused = false;                          // the last press is refused
    };
    const forecast::ClassSettings defaults{"10", "110", "10"};
    const Case cases[] = {
        {"one value", Marks(1), {defaults}},
        {"seven tens and fifty", forecast::StatExamples()[0], {defaults}},
        {"equal values", forecast::StatExamples()[2], {defaults}},
        {"worked example", forecast::StatExamples()[4], {defaults}},
        {"120 values", Marks(forecast::kStatMaxValues), {defaults}},
        {"120 values in 64 classes", Marks(forecast::kStatMaxValues), {{"40", "102", "1"}}},
        {"a zero width after a chart",
         Marks(forecast::kStatMaxValues),
         {defaults, {"10", "110", "0"}},
         true},
        {"a huge width after a chart",
         forecast::StatExamples()[4],
         {defaults, {"10", "110", "1E300"}},
         true},
    };
    for (const QSize size : {QSize(1280, 800), QSize(1024, 768)}) {
      stop();
      platform::SetAvailableScreenSizeForTesting(size);
      init();
      for (const Case& c : cases) {
        const QString where = QStringLiteral("%1 at %2x%3: ")
                                  .arg(QString::fromUtf8(c.name))
                                  .arg(size.width())
                                  .arg(size.height());
        storeRecords(5, forecast::StatRecords(forecast::StatExampleInput(c.sample)));
        shell::ResultsScreen* r = solve(openEntry({2}));
        QVERIFY2(r && r->isVisible(), qPrintable(where));
        for (const forecast::ClassSettings& press : c.presses) {
          Type(r->findChild<QLineEdit*>(ui::kFirstRightBox),
               QString::fromStdString(press.firstRight));
          Type(r->findChild<QLineEdit*>(ui::kLastLeftBox), QString::fromStdString(press.lastLeft));
          Type(r->findChild<QLineEdit*>(ui::kWidthBox), QString::fromStdString(press.width));
          Click(r, ui::kClassButton);
        }
        // The classes and bars of the last accepted press; a refusal beside its box.
        const QString text = r->reportText();
        QCOMPARE(redLines(r).size(), 0);
        QVERIFY2(text.contains(QStringLiteral("    出现次数:")), qPrintable(where + text));
        QStringList problems = ChartOverText(r);
        if (c.refused)
          problems << limitcheck::RefusalNoteProblems(r, r->findChild<QLineEdit*>(ui::kWidthBox));
        problems << statecheck::StateProblems(r);
        QVERIFY2(problems.isEmpty(), qPrintable(where + problems.join(QLatin1Char('\n'))));
      }
    }
  }

  // A class box the press cannot take is refused beside it, framed, with the cursor in it, and
  // the report keeps the classes and bars of the last good press (none before the first); in
  // the load mode too, where the class boxes are the screen's own, said as typed.
  void aClassBoxIsRefusedBesideItAndTheChartStays_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("width 0") << 2 << ui::kWidthBox << QStringLiteral("0")
                             << QStringLiteral(
                                    "间隔值必须是大于 0 且不大于 1E15 的数（输入的是“0”）");
    QTest::newRow("first letters")
        << 3 << ui::kFirstRightBox << QStringLiteral("abc")
        << QStringLiteral("首段右值必须是 -1E15 到 1E15 之间的数（输入的是“abc”）");
    QTest::newRow("last below first") << 3 << ui::kLastLeftBox << QStringLiteral("5")
                                      << QStringLiteral("末段左值不能小于首段右值（输入的是“5”）");
    QTest::newRow("too many classes")
        << 2 << ui::kWidthBox << QStringLiteral("0.1")
        << QStringLiteral("间隔值太小：最多 64 个区间，请加大间隔值（输入的是“0.1”）");
  }
  void aClassBoxIsRefusedBesideItAndTheChartStays() {
    QFETCH(int, mode);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    onBothScreens([&] {
      storeRecords(5,
                   forecast::StatRecords(forecast::StatExampleInput(forecast::StatExamples()[4])));
      shell::ResultsScreen* r = solve(openEntry({mode == 2 ? 2 : 3}));
      QVERIFY(r && r->isVisible());
      // Refused before any press: the summary alone stays.
      const QString summary = r->reportText();
      limitcheck::ExpectPressRefusedBesideItsBox(r, ui::kClassButton, r->findChild<QLineEdit*>(box),
                                                 typed, message, [r] { return r->reportText(); });
      if (QTest::currentTestFailed()) return;
      QCOMPARE(r->reportText(), summary);
      // After a good press, the refusal leaves its table and bars.
      for (const auto& [name, text] : {std::pair{ui::kFirstRightBox, QStringLiteral("10")},
                                       std::pair{ui::kLastLeftBox, QStringLiteral("110")},
                                       std::pair{ui::kWidthBox, QStringLiteral("10")}}) {
        Type(r->findChild<QLineEdit*>(name), text);
      }
      Click(r, ui::kClassButton);
      QVERIFY(r->reportText().contains(QStringLiteral("@line")));
      limitcheck::ExpectPressRefusedBesideItsBox(r, ui::kClassButton, r->findChild<QLineEdit*>(box),
                                                 typed, message, [r] { return r->reportText(); });
      if (QTest::currentTestFailed()) return;
      QCOMPARE(redLines(r), QStringList());
      const QStringList problems = ChartOverText(r);
      QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
      // The class boxes stand in a narrow column beside the report: the note stands on the
      // report's blank side, within a box's height of its box, not down under the buttons.
      Click(r, ui::kClassButton);
      QLabel* note = limitcheck::RefusalNote(r);
      QVERIFY(note && note->isVisible());
      QLineEdit* refused = r->findChild<QLineEdit*>(box);
      const QRect at(note->mapTo(r, QPoint(0, 0)), note->size());
      const QRect boxAt(refused->mapTo(r, QPoint(0, 0)), refused->size());
      const int apart = std::max({0, at.top() - boxAt.bottom(), boxAt.top() - at.bottom()});
      QVERIFY2(apart <= boxAt.height(),
               qPrintable(QStringLiteral("the note stands %1 px off its box").arg(apart)));
    });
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

  // "调用磁盘数据" computes from the file and saves nothing: a sample size the file holds
  // beyond its limit is refused as the file's, though a good one was typed over it; the class
  // boxes are the results screen's own, refused as typed.
  void loadModeSaysWhereEachRefusedTextCameFrom() {
    forecast::StatInput input = forecast::StatExampleInput(forecast::StatExamples()[1]);
    input.cells[forecast::kStatSizeBox] = "121";
    storeRecords(5, forecast::StatRecords(input));
    shell::EntryScreen* e = openEntry({2});
    QVERIFY(e);
    Type(e->box(forecast::kStatSizeBox), QStringLiteral("16"));
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r && r->isVisible());
    QCOMPARE(redLines(r),
             QStringList{QStringLiteral("数据个数必须是 1 到 120 的整数（数据文件中存的是“121”；"
                                        "“调用磁盘数据”方式不保存修改）")});
    QCOMPARE(read(5, 2)[0], std::string("121"));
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
