// CARGOLOAD walked through its screens under the offscreen platform: main screen, hints,
// entry grid, results, on a temporary program folder with recorded messages and printer
// copies. Set ORC_SCREENSHOT_DIR to also save a picture of each screen.
#include <QDir>
#include <QFile>

#include "core/slot_file.h"
#include "dp/cargoload/cargoload_screens.h"
#include "dp/cargoload_examples.h"
#include "dp/cargoload_results.h"
#include "platform/colors.h"
#include "support/limit_refusal_check.h"
#include "support/limit_walk.h"
#include "support/qtest_registry.h"
#include "support/screens_test_support.h"

using namespace screenstest;
namespace ui = dp::cargoload_ui;

class CargoLoadScreensTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

  void store(int slot, const dp::CargoLoadInput& input) {
    storeRecords(slot, dp::CargoLoadRecords(input));
  }

  static dp::CargoLoadInput Example(const std::string& name) {
    for (const auto& e : dp::CargoLoadExamples()) {
      if (e.name == name) return dp::CargoLoadExampleInput(e);
    }
    return {};
  }

 private slots:
  void init() {
    start({QStringLiteral("CARGOLOAD"), QStringLiteral("CARGOLOAD"), ui::AddCargoLoadScreens,
           ui::kMainScreen, ui::kEntryScreen, ui::kResultsScreen, ui::kOkButton, ui::kSolveButton});
  }

  void cleanup() { stop(); }

  void screensCarryTheirCaptionsAndLayout() {
    shell::MainScreen* main = program_->mainScreen(ui::kMainScreen);
    QCOMPARE(main->findChild<QLabel*>(ui::kTitleLabel)->text(), QStringLiteral("货物配装程序"));
    QCOMPARE(main->findChild<QPushButton*>(ui::kHintButton)->text(), QStringLiteral("提示"));
    shell::EntryScreen* entry = program_->entryScreen(ui::kEntryScreen);
    QCOMPARE(entry->findChild<QLabel*>(ui::kTitleLabel)->text(),
             QStringLiteral("运用动态规划方法解货物配装问题"));
    QCOMPARE(entry->findChild<QLabel*>(ui::kModeNote)->text(), QStringLiteral("(1表示按价值优化)"));
    // Boxes 1..100 and 139..142: kinds 41..51 are not offered, the file cannot keep them.
    QCOMPARE(entry->boxes().items().size(), size_t{100 + 4});
    QVERIFY(entry->box(100) && !entry->box(101) && !entry->box(122));
    // Kind i's pair side by side, three kinds a row.
    QCOMPARE(entry->box(21)->y(), entry->box(26)->y());
    QVERIFY(entry->box(22)->x() > entry->box(21)->x());
    QVERIFY(entry->box(27)->y() > entry->box(21)->y());
    QCOMPARE(entry->box(27)->x(), entry->box(21)->x());
    // One heading over each column of the grid: weight, then count or value, three kinds.
    for (int column = 0; column < 6; ++column) {
      auto* heading = entry->findChild<QLabel*>(QStringLiteral("LabelHeading%1").arg(column + 1));
      QVERIFY(heading);
      QCOMPARE(heading->text(),
               column % 2 == 0 ? QStringLiteral("重量") : QStringLiteral("件数/价值"));
      QCOMPARE(heading->x(), entry->box(21 + column)->x());
      QVERIFY(heading->geometry().bottom() < entry->box(21 + column)->y());
      QVERIFY(heading->width() <= entry->box(21 + column)->width());
    }
    // The print flag: white on red.
    QCOMPARE(entry->box(142)->palette().color(QPalette::Base), platform::ReadableRed());
    QCOMPARE(entry->box(142)->palette().color(QPalette::Text), QColor(0xFF, 0xFF, 0xFF));
    // The boxes that carry no data lie below the visible area; the mode flag is visible.
    QVERIFY(entry->box(1)->y() >= entry->height());
    QVERIFY(entry->box(16)->y() < entry->height());
    shell::ResultsScreen* results = program_->resultsScreen(ui::kResultsScreen);
    QCOMPARE(results->width(), 1062);  // 15930 twips
    shell::ShellScreen* hints = program_->screen(ui::kHintScreen);
    QCOMPARE(hints->findChild<QLabel*>(shell::kHintHeading)->text(), QStringLiteral("提示:"));
    QCOMPARE(hints->findChild<QLabel*>(shell::HintLineName(4))->text(),
             QStringLiteral("三、动态规划软件数据标准格式"));
    QCOMPARE(hints->findChild<QLabel*>(shell::HintLineName(5))->text(),
             QStringLiteral("    目标函数为求极大."));
  }

  void newDataByValueTypedAndSolved() {
    shell::EntryScreen* e = openEntry({1});
    QVERIFY(e);
    // clang-format off
    const std::pair<int, const char*> boxes[] = {{139, "3"}, {140, "10"}, {141, "按价值"}, {16, "1"},
                                                 {21, "3"},  {22, "4"},   {23, "4"},      {24, "5"},
                                                 {25, "5"},  {26, "7"},   {142, "1"}};
    // clang-format on
    for (const auto& [k, text] : boxes) Type(e->box(k), QString::fromUtf8(text));
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r->isVisible());
    const QString text = r->reportText();
    QVERIFY2(text.contains(QStringLiteral("  约束方程: 3  4  5  10")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("目标函数最大值： 12")));
    QCOMPARE(read(5, 1), (core::Record{"3", "10", "按价值", "1", "3"}));
    QCOMPARE(read(5, 5), (core::Record{"1", "", "", "", ""}));  // boxes 16..20
    QCOMPARE(read(5, 6), (core::Record{"3", "4", "4", "5", "5"}));
    QCOMPARE(QFileInfo(slotPath(5)).size(), 21 * 128);
    QCOMPARE(recorded_.printed.size(), size_t{1});
    QVERIFY(EndsWithEndDoc(recorded_.printed[0]));
  }

  void aWeightOfPointThreeStopsWithItsDiagnosticLine() {
    store(5, Example("negative_remainder"));
    shell::ResultsScreen* r = solve(openEntry({}));
    QVERIFY(r->isVisible());
    const QString text = r->reportText();
    QVERIFY2(text.contains(QStringLiteral("-1.192093E-07")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("目标函数最大值")));
    QVERIFY(redLines(r).isEmpty());
  }

  void hintThenBackUsesSlotFileZero() {
    shell::MainScreen* main = program_->mainScreen(ui::kMainScreen);
    program_->show(ui::kMainScreen);
    Click(main, ui::kHintButton);
    shell::ShellScreen* hints = program_->screen(ui::kHintScreen);
    QVERIFY(hints->isVisible());
    Click(hints, shell::kHintBackButton);
    shell::EntryScreen* e = program_->entryScreen(ui::kEntryScreen);
    QVERIFY(e->isVisible());
    QCOMPARE(program_->dataMode(), 0);
    QVERIFY(QFile::exists(slotPath(0)));
    QCOMPARE(e->box(21)->text(), QString());  // a new file loads empty
    Type(e->box(139), "1");
    Type(e->box(140), "4");
    Type(e->box(21), "2");
    Type(e->box(22), "5");
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r->reportText().contains(QStringLiteral("目标函数最大值： 4")));
    QCOMPARE(read(0, 1)[0], std::string("1"));
    QVERIFY(!QFile::exists(slotPath(5)));
  }

  // A box beyond its limit is refused on the entry screen by its name, beside the box, with
  // the cursor in it: nothing is saved and what was typed stays.
  // Every declared limit, walked on a stored example.
  void everyDeclaredLimitGivesOneVerdict() {
    store(5, Example("printer_copy"));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(limitcheck::WalkDeclaredLimits(e, ui::kSolveButton, slotPath(5), dp::CargoLoadPages()) >
            0);
  }

  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("letters in N") << 139 << QStringLiteral("abc")
                                  << QStringLiteral(
                                         "货物品种数必须是 1 到 40 的整数（输入的是“abc”）");
    QTest::newRow("W above 128") << 140 << QStringLiteral("200")
                                 << QStringLiteral(
                                        "装载量上限必须是 0 到 128 的整数（输入的是“200”）");
    QTest::newRow("letters in the mode flag")
        << 16 << QStringLiteral("yes")
        << QStringLiteral("标志必须是 -1E15 到 1E15 之间的数（输入的是“yes”）");
    QTest::newRow("weight 0")
        << 23 << QStringLiteral("0")
        << QStringLiteral("第2种货物的重量必须是大于 0 且不大于 1E15 的数（输入的是“0”）");
    QTest::newRow("empty count") << 22 << QStringLiteral("")
                                 << QStringLiteral("第1种货物的件数/价值未填写");
  }
  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    store(5, Example("printer_copy"));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    Type(e->box(141), QStringLiteral("改过的题目"));
    limitcheck::ExpectRefusedBesideItsBox(e, ui::kSolveButton,
                                          program_->resultsScreen(ui::kResultsScreen), slotPath(5),
                                          box, typed, message);
  }

  // The same fault in a slot file is refused on the results page in the same words.
  void aFaultInTheFileIsNamedInRed() {
    dp::CargoLoadInput input = Example("printer_copy");
    input.limit = "200";
    store(5, input);
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    limitcheck::ExpectStoredFaultSaid(
        e, ui::kSolveButton, dp::CargoLoadPages(), slotPath(5),
        QStringLiteral("装载量上限必须是 0 到 128 的整数（输入的是“200”）"));
  }

  // A weight too small for the load limit needs both boxes: the results page refuses it, and
  // "返回" leads back to the data as typed.
  void aWeightTooSmallForTheLoadLeadsBackToTheData() {
    store(5, Example("printer_copy"));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    Type(e->box(21), QStringLiteral("0.00001"));
    shell::ResultsScreen* r = solve(e);
    expectOneRedLineNaming(
        r, QStringLiteral("第1种货物的重量太小，可装件数超过 100000（输入的是“0.00001”）"));
    Click(r, shell::kResultsBackButton);
    QVERIFY(e->isVisible() && !r->isVisible());
    QCOMPARE(e->box(21)->text(), QStringLiteral("0.00001"));
  }

  void enterMovesToTheNextBox() {
    expectEnterMoves(openEntry({}), {{139, 140}, {141, 142}, {21, 22}, {26, 27}, {100, 100}});
  }

  void screenshots() {
    const QByteArray dirName = qgetenv("ORC_SCREENSHOT_DIR");
    if (dirName.isEmpty()) QSKIP("set ORC_SCREENSHOT_DIR to save the screens");
    QDir out(QString::fromLocal8Bit(dirName));
    QVERIFY(out.mkpath("."));
    store(5, Example("twelve_kinds"));
    program_->show(ui::kMainScreen);
    QVERIFY(program_->form(ui::kMainScreen)->grab().save(out.filePath("CARGOLOAD_Form1.png")));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e->grab().save(out.filePath("CARGOLOAD_Form3.png")));
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r->grab().save(out.filePath("CARGOLOAD_Form4.png")));
    program_->change(r, ui::kHintScreen);
    QVERIFY(program_->form(ui::kHintScreen)->grab().save(out.filePath("CARGOLOAD_Form2.png")));
  }
};

ORC_QTEST_REGISTER(CargoLoadScreensTest)
#include "cargoload_screens_qtest.moc"
