// LOTSIZE walked through its screens under the offscreen platform: main screen, hints,
// entry grid, results, on a temporary program folder with recorded messages and printer
// copies. Set ORC_SCREENSHOT_DIR to also save a picture of each screen.
#include <QDir>
#include <QFile>

#include "core/slot_file.h"
#include "dp/lotsize/lotsize_screens.h"
#include "dp/lotsize_examples.h"
#include "dp/lotsize_results.h"
#include "dp/lotsize_types.h"
#include "support/limit_refusal_check.h"
#include "support/limit_walk.h"
#include "support/qtest_registry.h"
#include "support/screens_test_support.h"

using namespace screenstest;
namespace ui = dp::lotsize_ui;

class LotSizeScreensTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

  void store(int slot, const dp::LotSizeInput& input) {
    storeRecords(slot, dp::LotSizeRecords(input));
  }

  static dp::LotSizeInput Example(const std::string& name) {
    for (const auto& e : dp::LotSizeExamples()) {
      if (e.name == name) return dp::LotSizeExampleInput(e);
    }
    return {};
  }

 private slots:
  void init() {
    start({QStringLiteral("LOTSIZE"), QStringLiteral("LOTSIZE"), ui::AddLotSizeScreens,
           ui::kMainScreen, ui::kEntryScreen, ui::kResultsScreen, ui::kOkButton, ui::kSolveButton});
  }

  void cleanup() { stop(); }

  void screensCarryTheirCaptionsAndLayout() {
    shell::MainScreen* main = program_->mainScreen(ui::kMainScreen);
    QCOMPARE(main->findChild<QLabel*>(ui::kTitleLabel)->text(), QStringLiteral("产品分批程序"));
    QCOMPARE(main->findChild<QPushButton*>(ui::kHintButton)->text(), QStringLiteral("提示"));
    shell::EntryScreen* entry = program_->entryScreen(ui::kEntryScreen);
    QCOMPARE(entry->findChild<QLabel*>(ui::kTitleLabel)->text(),
             QStringLiteral("            分批经营程序数据输入和修改"));
    QCOMPARE(entry->findChild<QLabel*>(ui::BoxLabelName(2))->text(),
             QStringLiteral("每期生产能力"));
    // Boxes 1..100 and 139..142: periods after 95 are not offered, the file cannot keep them.
    QCOMPARE(entry->boxes().items().size(), size_t{100 + 4});
    QVERIFY(entry->box(100) && !entry->box(101) && !entry->box(125));
    // Boxes 1..5 in one column, demands ten a row.
    QCOMPARE(entry->box(1)->x(), entry->box(5)->x());
    QVERIFY(entry->box(2)->y() > entry->box(1)->y());
    QCOMPARE(entry->box(6)->y(), entry->box(15)->y());
    QCOMPARE(entry->box(16)->x(), entry->box(6)->x());
    QVERIFY(entry->box(139)->x() >= entry->width());  // right of the visible area
    QCOMPARE(entry->box(142)->text(), QStringLiteral("0"));
    shell::ResultsScreen* results = program_->resultsScreen(ui::kResultsScreen);
    QCOMPARE(results->width(), 1084);  // 16260 twips
    shell::ShellScreen* hints = program_->screen(ui::kHintScreen);
    QCOMPARE(hints->findChild<QLabel*>(shell::kHintHeading)->text(),
             QStringLiteral("数据管理提示:"));
    QCOMPARE(hints->findChild<QLabel*>(shell::HintLineName(2))->text(),
             QStringLiteral("一、数据处理方式从三种方式中选择一种（如果不选，默认最后一种）。"));
  }

  void newDataTypedAndSolved() {
    shell::EntryScreen* e = openEntry({1, 4});
    QVERIFY(e);
    QCOMPARE(program_->fileSlot(), 1);
    QCOMPARE(e->box(1)->text(), QString());
    const std::pair<int, const char*> boxes[] = {{1, "3"},      {2, "4"},  {3, "1"}, {4, "1"},
                                                 {5, "5"},      {6, "2"},  {7, "3"}, {8, "2"},
                                                 {141, "例题"}, {142, "1"}};
    for (const auto& [k, text] : boxes) Type(e->box(k), QString::fromUtf8(text));
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r->isVisible());
    const QString text = r->reportText();
    QVERIFY2(text.contains(QStringLiteral("最小值为: 20")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("X( 2 )= 4")));
    QCOMPARE(read(1, 1), (core::Record{"  ", "  ", "例题", "1", "  "}));
    QCOMPARE(read(1, 2), (core::Record{"3", "4", "1", "1", "5"}));
    QCOMPARE(read(1, 3), (core::Record{"2", "3", "2", "", ""}));
    // The printer copy holds the data section only.
    QCOMPARE(recorded_.printed.size(), size_t{1});
    const std::string printed = core::ReportToText(recorded_.printed[0]);
    QVERIFY(printed.find("原始数据:") != std::string::npos);
    QVERIFY(printed.find("阶段") == std::string::npos);
  }

  void anUnmeetableDemandIsARedLine() {
    store(5, Example("first_demand_above_capacity"));
    shell::ResultsScreen* r = solve(openEntry({}));
    QCOMPARE(redLines(r),
             QStringList{QStringLiteral("无可行生产方案：前1期需求量之和5超过生产能力之和4")});
    QVERIFY(!r->reportText().contains(QStringLiteral("最小值为")));
  }

  void hintThenBackUsesSlotFileZero() {
    store(0, Example("over_production"));
    shell::MainScreen* main = program_->mainScreen(ui::kMainScreen);
    program_->show(ui::kMainScreen);
    Click(main, ui::kHintButton);
    shell::ShellScreen* hints = program_->screen(ui::kHintScreen);
    QVERIFY(hints->isVisible());
    Click(hints, shell::kHintBackButton);
    shell::EntryScreen* e = program_->entryScreen(ui::kEntryScreen);
    QVERIFY(e->isVisible());
    QCOMPARE(e->box(2)->text(), QStringLiteral("10"));  // loaded as in data mode 3
    Type(e->box(7), "3");
    shell::ResultsScreen* r = solve(e);
    QVERIFY2(r->reportText().contains(QStringLiteral("最小值为: 13")), qPrintable(r->reportText()));
    QCOMPARE(read(0, 3)[1], std::string("3"));
    QVERIFY(!QFile::exists(slotPath(5)));
  }

  // A box beyond its limit is refused on the entry screen by its label, beside the box, with
  // the cursor in it: nothing is saved and what was typed stays.
  // Every declared limit, walked on a stored example.
  void everyDeclaredLimitGivesOneVerdict() {
    store(5, Example("printer_copy"));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(limitcheck::WalkDeclaredLimits(e, ui::kSolveButton, slotPath(5), dp::LotSizePages()) >
            0);
  }

  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("letters in N") << 1 << QStringLiteral("abc")
                                  << QStringLiteral("分期数必须是 1 到 95 的整数（输入的是“abc”）");
    QTest::newRow("capacity 1000")
        << 2 << QStringLiteral("1000")
        << QStringLiteral("每期生产能力必须是 0 到 999 的整数（输入的是“1000”）");
    QTest::newRow("empty batch cost")
        << 5 << QStringLiteral("") << QStringLiteral("每批固定成本未填写");
    QTest::newRow("letters in a demand")
        << 7 << QStringLiteral("三")
        << QStringLiteral("第2期需求量必须是 0 到 999 的整数（输入的是“三”）");
  }
  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    store(5, Example("printer_copy"));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    Type(e->box(dp::screens::kTitleBox), QStringLiteral("改过的题目"));
    limitcheck::ExpectRefusedBesideItsBox(e, ui::kSolveButton,
                                          program_->resultsScreen(ui::kResultsScreen), slotPath(5),
                                          box, typed, message);
  }

  // The same fault in a slot file is refused on the results page in the same words.
  void aFaultInTheFileIsNamedInRed() {
    dp::LotSizeInput input = Example("printer_copy");
    input.cells[dp::kLotSizePeriodsBox] = "96";
    store(5, input);
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    limitcheck::ExpectStoredFaultSaid(
        e, ui::kSolveButton, dp::LotSizePages(), slotPath(5),
        QStringLiteral("分期数必须是 1 到 95 的整数（输入的是“96”）"));
  }

  // Demands whose total passes the stock table need every demand: the results page refuses
  // them, and "返回" leads back to the data as typed.
  void demandsAboveTheTableLeadBackToTheData() {
    store(5, Example("printer_copy"));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    Type(e->box(8), QStringLiteral("995"));
    shell::ResultsScreen* r = solve(e);
    expectOneRedLineNaming(r, QStringLiteral("各期需求量之和不能超过 999（现为 1000）"));
    Click(r, shell::kResultsBackButton);
    QVERIFY(e->isVisible() && !r->isVisible());
    QCOMPARE(e->box(8)->text(), QStringLiteral("995"));
  }

  void theLargestTablesShowWholly() {
    // 95 periods with a capacity that lets every stock up to the demand still to come enter
    // every period: tens of thousands of listing lines on the scrolled canvas.
    dp::LotSizeInput input;
    input.title = "最大";
    input.cells[1] = "95";
    input.cells[2] = "999";
    for (int k = 3; k <= 5; ++k) input.cells[k] = "1";
    for (int k = 1; k <= 95; ++k) input.cells[5 + k] = "10";
    store(5, input);
    shell::ResultsScreen* r = solve(openEntry({}));
    QVERIFY(r->isVisible());
    QVERIFY(redLines(r).isEmpty());
    const QString text = r->reportText();
    QVERIFY(text.contains(QStringLiteral("X( 95 )=")));
    QVERIFY(text.contains(QStringLiteral("最小值为:")));
  }

  void enterMovesToTheNextBox() {
    expectEnterMoves(openEntry({}), {{1, 2}, {5, 6}, {15, 16}, {141, 142}, {100, 100}});
  }

  void screenshots() {
    const QByteArray dirName = qgetenv("ORC_SCREENSHOT_DIR");
    if (dirName.isEmpty()) QSKIP("set ORC_SCREENSHOT_DIR to save the screens");
    QDir out(QString::fromLocal8Bit(dirName));
    QVERIFY(out.mkpath("."));
    store(5, Example("worked_example"));
    program_->show(ui::kMainScreen);
    QVERIFY(program_->form(ui::kMainScreen)->grab().save(out.filePath("LOTSIZE_Form1.png")));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e->grab().save(out.filePath("LOTSIZE_Form3.png")));
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r->grab().save(out.filePath("LOTSIZE_Form4.png")));
    init();
    store(5, Example("long_listing"));
    r = solve(openEntry({}));
    QVERIFY(r->grab().save(out.filePath("LOTSIZE_Form4_long.png")));
  }
};

ORC_QTEST_REGISTER(LotSizeScreensTest)
#include "lotsize_screens_qtest.moc"
