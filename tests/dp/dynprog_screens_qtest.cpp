// DYNPROG walked through its screens under the offscreen platform: main screen, entry grid,
// results, in each data mode, on a temporary program folder with recorded messages and
// printer copies. Set ORC_SCREENSHOT_DIR to also save a picture of each screen.
#include <QDir>
#include <QFile>

#include "core/slot_file.h"
#include "dp/dynprog/dynprog_screens.h"
#include "dp/dynprog_results.h"
#include "platform/colors.h"
#include "support/limit_refusal_check.h"
#include "support/limit_walk.h"
#include "support/qtest_registry.h"
#include "support/screens_test_support.h"

using namespace screenstest;
namespace ui = dp::dynprog_ui;

namespace {

// The worked example as the entry screen stores it: maximise 4x1 + 9x2 + 2x3^2 subject to
// 2x1 + 4x2 + 3x3 <= 10; the maximum is 22.
std::vector<std::pair<int, core::Record>> WorkedExample(const std::string& printFlag) {
  std::vector<std::pair<int, core::Record>> records;
  records.push_back({1, {"3", "", "非线性整数规划例题", printFlag, "3"}});
  records.push_back({2, {"2", "4", "3", "10", ""}});
  for (int n = 3; n <= 15; ++n) records.push_back({n, {}});
  records[5].second = {"4", "1", "9", "1", "2"};  // record 6: boxes 21..25
  records[6].second = {"2", "", "", "", ""};      // record 7: box 26
  return records;
}

QByteArray FileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class DynprogScreensTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

  void store(int slot, const std::vector<std::pair<int, core::Record>>& records) {
    storeRecords(slot, records);
  }

  void typeWorkedExample(shell::EntryScreen* e) {
    // clang-format off
    const std::pair<int, const char*> boxes[] = {{139, "3"}, {141, "例题"}, {1, "2"}, {2, "4"},
                                                 {3, "3"},   {4, "10"},    {21, "4"}, {22, "1"},
                                                 {23, "9"},  {24, "1"},    {25, "2"}, {26, "2"}};
    // clang-format on
    for (const auto& [k, text] : boxes) Type(e->box(k), QString::fromUtf8(text));
  }

 private slots:
  void init() {
    start({QStringLiteral("DYNPROG"), QStringLiteral("DT"), ui::AddDynprogScreens, ui::kMainScreen,
           ui::kEntryScreen, ui::kResultsScreen, ui::kOkButton, ui::kSolveButton});
  }

  void cleanup() { stop(); }

  void screensCarryTheirCaptionsAndSize() {
    shell::MainScreen* main = program_->mainScreen(ui::kMainScreen);
    QCOMPARE(main->windowTitle(), QStringLiteral("动态规划"));
    QCOMPARE(main->size(), QSize(1016, 734));
    QCOMPARE(main->findChild<QLabel*>(ui::kTitleLabel)->text(),
             QStringLiteral("非线性规划求解程序"));
    QCOMPARE(main->findChild<QCheckBox*>(shell::DataCheckName(2))->text(),
             QStringLiteral("调用磁盘数据"));
    QCOMPARE(main->findChild<QCheckBox*>(shell::DataCheckName(8))->text(),
             QStringLiteral("第5个文件"));
    shell::EntryScreen* entry = program_->entryScreen(ui::kEntryScreen);
    QCOMPARE(entry->findChild<QLabel*>(ui::kTitleLabel)->text(),
             QStringLiteral("用动态规划方法解非线型规划问题的整数解"));
    QCOMPARE(entry->findChild<QLabel*>(ui::XLabelName(19))->text(), QStringLiteral("X19"));
    // Boxes 0..126 and 139..142, no others.
    QCOMPARE(entry->boxes().items().size(), size_t{127 + 4});
    QVERIFY(!entry->box(127) && !entry->box(138) && entry->box(0) && entry->box(126));
    QCOMPARE(entry->box(1)->text(), QStringLiteral(" "));
    QCOMPARE(entry->box(125)->text(), QStringLiteral(" "));
    QCOMPARE(entry->box(140)->text(), QString());
    QCOMPARE(entry->box(142)->text(), QStringLiteral("0"));
    QCOMPARE(entry->box(142)->palette().color(QPalette::Base), platform::ReadableRed());
    QVERIFY(entry->box(22)->y() < entry->box(21)->y());  // the exponent stands raised
    QCOMPARE(program_->resultsScreen(ui::kResultsScreen)->windowTitle(),
             QStringLiteral("非线性规划"));
    QCOMPARE(program_->screen(ui::kHintScreen)->findChild<QPushButton*>(ui::kBackButton)->text(),
             QStringLiteral("返回"));
  }

  void newDataClearsTheBoxesAndSavesRecordsOneToFifteen() {
    auto stored = WorkedExample("0");
    stored.push_back({16, {"keep", "these", "", "", "16"}});
    store(5, stored);
    shell::EntryScreen* e = openEntry({1});
    QVERIFY(e);
    QCOMPARE(program_->dataMode(), 1);
    QCOMPARE(e->box(1)->text(), QString());
    QCOMPARE(e->box(125)->text(), QString());
    QCOMPARE(e->box(139)->text(), QStringLiteral("  "));
    QCOMPARE(e->box(140)->text(), QStringLiteral("  "));
    QCOMPARE(e->box(141)->text(), QStringLiteral("  "));
    QCOMPARE(e->box(142)->text(), QStringLiteral("0"));
    typeWorkedExample(e);
    Type(e->box(142), "1");
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r->isVisible());
    QVERIFY(!e->isVisible());
    QVERIFY2(r->reportText().contains(QStringLiteral("目标函数最大值： 22")),
             qPrintable(r->reportText()));
    QVERIFY(r->reportText().contains(QStringLiteral("题目: 例题")));
    QCOMPARE(read(5, 1), (core::Record{"3", "  ", "例题", "1", "3"}));
    QCOMPARE(read(5, 2), (core::Record{"2", "4", "3", "10", ""}));
    QCOMPARE(read(5, 6), (core::Record{"4", "1", "9", "1", "2"}));
    QCOMPARE(read(5, 16), (core::Record{"keep", "these", "", "", "16"}));  // left as it was
    QCOMPARE(recorded_.printed.size(), size_t{1});
    QVERIFY(EndsWithEndDoc(recorded_.printed[0]));
    QVERIFY(r->printStatus().contains(QStringLiteral("测试打印机")));
    QVERIFY(recorded_.messages.isEmpty());
  }

  void loadModeShowsTheStoredDataAndWritesNothing() {
    store(2, WorkedExample("1"));
    const QByteArray before = FileBytes(slotPath(2));
    shell::EntryScreen* e = openEntry({1, 2, 5});
    QVERIFY(e);
    QCOMPARE(program_->dataMode(), 2);
    QCOMPARE(program_->fileSlot(), 2);
    QCOMPARE(e->box(139)->text(), QStringLiteral("3"));
    QCOMPARE(e->box(141)->text(), QStringLiteral("非线性整数规划例题"));
    QCOMPARE(e->box(23)->text(), QStringLiteral("9"));
    QCOMPARE(e->box(142)->text(), QStringLiteral("1"));  // the stored print flag shows
    Type(e->box(23), "1");
    Type(e->box(142), "0");
    shell::ResultsScreen* r = solve(e);
    QCOMPARE(FileBytes(slotPath(2)), before);
    // The stored problem and its stored print flag, not the changed boxes.
    QVERIFY(r->reportText().contains(QStringLiteral("目标函数最大值： 22")));
    QCOMPARE(recorded_.printed.size(), size_t{1});
  }

  void modifyModeSavesChangesAndKeepsTheStoredPrintFlag() {
    store(5, WorkedExample("1"));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    QCOMPARE(program_->dataMode(), 3);
    QCOMPARE(program_->fileSlot(), 5);
    Type(e->box(23), "1");  // c_2 from 9 to 1: now x1 = 5 wins with 20
    shell::ResultsScreen* r = solve(e);
    QVERIFY2(r->reportText().contains(QStringLiteral("目标函数最大值： 20")),
             qPrintable(r->reportText()));
    QCOMPARE(read(5, 6), (core::Record{"4", "1", "1", "1", "2"}));
    QCOMPARE(read(5, 1)[3], std::string("1"));
    QCOMPARE(recorded_.printed.size(), size_t{1});
  }

  void noPrinterCopyUnlessTheFlagReadsOne() {
    store(5, WorkedExample("2"));
    shell::ResultsScreen* r = solve(openEntry({}));
    QVERIFY(r->reportText().contains(QStringLiteral("目标函数最大值： 22")));
    QVERIFY(recorded_.printed.empty());
    QVERIFY(r->printStatus().isEmpty());
  }

  void aSlotWithNoFileIsCreatedAndLoadsEmpty() {
    QVERIFY(!QFile::exists(slotPath(4)));
    shell::EntryScreen* e = openEntry({7});
    QVERIFY(e);
    QVERIFY(QFile::exists(slotPath(4)));
    QCOMPARE(QFileInfo(slotPath(4)).size(), 0);
    QCOMPARE(e->box(1)->text(), QString());
    QCOMPARE(e->box(139)->text(), QString());
    typeWorkedExample(e);  // empty boxes would be refused before saving
    solve(e);
    QCOMPARE(QFileInfo(slotPath(4)).size(), 15 * 128);
  }

  // Enter moves to the box numbered next; box 126 has none, and goes on to box 0 beside it, as
  // Tab does; the print flag 142 has none either, and stays (Tab would lead back up the screen).
  void enterMovesToTheNextBox() {
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    expectEnterMoves(e, {{139, 140}, {141, 142}, {5, 6}, {58, 59}, {142, 142}, {126, 0}});
    e->box(0)->setFocus();
    QTest::keyClick(e->box(0), Qt::Key_Enter);
    QCOMPARE(e->focusWidget(), e->box(1));
  }

  void aDamagedSlotFileIsReportedWithoutACrash() {
    store(5, WorkedExample("0"));
    {
      QFile f(slotPath(5));
      QVERIFY(f.open(QIODevice::ReadWrite));
      f.seek(128);  // record 2: a byte count running past the record
      f.write(QByteArray("\xF0\x00", 2));
    }
    shell::EntryScreen* e = openEntry({2});
    QVERIFY(e);
    QCOMPARE(recorded_.messages.size(), 1);
    // Said in a student's words: the file and that it is damaged, never a record or a field.
    const QString said = recorded_.messages[0];
    QVERIFY2(said.contains(QStringLiteral("DT5.dat")) && said.contains(QStringLiteral("已损坏")),
             qPrintable(said));
    // (The file's path is left out: its temporary folder's random name can hold any letters.)
    const QString words = QString(said).remove(slotPath(5));
    QVERIFY2(!words.contains(QStringLiteral("记录")) && !words.contains(QStringLiteral("sy")),
             qPrintable(said));
    QCOMPARE(e->box(1)->text(), QStringLiteral(" "));   // kept its start text
    QCOMPARE(e->box(21)->text(), QStringLiteral("4"));  // later records still read
    // The unread a_1 is refused before saving, as no value of the file (its record was not
    // read) and with the word that this mode saves no edit; the results page on the damaged
    // file says so.
    Click(e, ui::kSolveButton);
    QVERIFY(e->isVisible() && e->limitMessage());
    QCOMPARE(e->limitMessage()->text(),
             QStringLiteral("约束不等式中X1的系数未填写（“调用磁盘数据”方式不保存修改）"));
    core::SlotError error;
    auto file = core::SlotFile::Open(slotPath(5).toStdString(), &error, core::SlotAccess::kRead);
    QVERIFY(file);
    QVERIFY(!slot_test::RedLines(dp::DynprogResults(*file).screen).empty());
  }

  // A title its record has no room for goes into the box as typed, and the save refuses it
  // beside the box, framed, saying how many characters it may hold; nothing is written.
  void aTitleTooLongToSaveIsRefusedAndNothingIsLost() {
    store(5, WorkedExample("0"));
    const QByteArray before = FileBytes(slotPath(5));
    shell::EntryScreen* e = openEntry({});
    const QString title = QString(60, QChar(0x9898));  // 120 bytes in code page 936
    Type(e->box(141), title);
    QCOMPARE(e->box(141)->text(), title);  // typing is not cut short without a word
    // Record 1 of the worked example: n " 3", the spare box, the title, flag "0", n again.
    const int room = e->titleRoom();
    QVERIFY(room < 120 && room > 100);
    Click(e, ui::kSolveButton);
    QVERIFY(recorded_.messages.isEmpty());
    QVERIFY(e->isVisible() && e->limitMessage() && e->limitMessage()->isVisible());
    QCOMPARE(e->limitMessage()->text(),
             QStringLiteral("题目最多可写 %1 个汉字或 %2 个字母、数字（现在多出 %3 个字）")
                 .arg(room / 2)
                 .arg(room)
                 .arg(60 - room / 2));
    QCOMPARE(e->focusWidget(), e->box(141));
    QVERIFY(!program_->existingForm(ui::kResultsScreen));
    QCOMPARE(FileBytes(slotPath(5)), before);
    QCOMPARE(e->box(141)->text(), title);
  }

  // Any box whose text its record has no room for is refused beside it, named as a refused
  // limit names it, or, where no limit names it, as the box the note stands beside. The
  // record of box 70 (boxes 66..70) holds "yyyyyyyyyy" in box 66: 108 bytes are left.
  void aTextTooLongForItsRecordIsRefusedInItsBox_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");
    QTest::newRow("unnamed box") << 70 << QString(130, QLatin1Char('x'))
                                 << QStringLiteral(
                                        "这个文本框最多可写 54 个汉字或 108 个字母、数字"
                                        "（现在多出 22 个字）");
    // A number with blanks after it, which the limits read as 2: its record (boxes 26..30) is
    // empty but for it.
    QTest::newRow("box a limit names")
        << 26 << QStringLiteral("2") + QString(130, QLatin1Char(' '))
        << QStringLiteral(
               "目标函数中X3的幂指数最多可写 59 个汉字或 118 个字母、数字"
               "（现在多出 13 个字）");
  }
  void aTextTooLongForItsRecordIsRefusedInItsBox() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, said);
    store(5, WorkedExample("0"));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    Type(e->box(66), QStringLiteral("yyyyyyyyyy"));
    QVERIFY(e->save());  // the example as typed saves
    limitcheck::ExpectRefusedBesideItsBox(e, ui::kSolveButton, nullptr, slotPath(5), box, typed,
                                          said);
    QVERIFY(recorded_.messages.isEmpty());
  }

  void aFileThatCannotBeOpenedIsSaidAndTheScreenStays() {
    QVERIFY(QDir(dir_->path()).mkdir("DT5.dat"));  // a folder where the file should be
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    QCOMPARE(recorded_.messages.size(), 1);
    QVERIFY(recorded_.messages[0].contains("DT5.dat"));
    typeWorkedExample(e);
    Click(e, ui::kSolveButton);
    QCOMPARE(recorded_.messages.size(), 2);
    QVERIFY(e->isVisible());
    QCOMPARE(e->box(1)->text(), QStringLiteral("2"));
    QVERIFY(!program_->existingForm(ui::kResultsScreen));
  }

  void exitEndsTheProgramFromEveryScreen() {
    store(5, WorkedExample("0"));
    shell::ResultsScreen* r = solve(openEntry({}));
    Click(r, ui::kExitButton);
    QCOMPARE(exits_, 1);
    QVERIFY(!r->isVisible());
    QVERIFY(!program_->existingForm(ui::kMainScreen)->isVisible());
  }

  void closingAWindowEndsTheProgram() {
    shell::EntryScreen* e = openEntry({});
    e->close();
    QCOMPARE(exits_, 1);
    QVERIFY(!e->isVisible());
  }

  // A box beyond its limit is refused on the entry screen by its name, beside the box, with
  // the cursor in it: nothing is saved (not even a new title) and what was typed stays.
  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("count") << 139 << QStringLiteral("20")
                           << QStringLiteral("变量个数必须是 1 到 19 的整数（输入的是“20”）");
    QTest::newRow("weight")
        << 2 << QStringLiteral("2.5")
        << QStringLiteral("约束不等式中X2的系数必须是 1 到 2147483647 的整数（输入的是“2.5”）");
    QTest::newRow("right-hand side")
        << 4 << QStringLiteral("65")
        << QStringLiteral("约束不等式右端常数必须是 0 到 64 的整数（输入的是“65”）");
    QTest::newRow("exponent")
        << 26 << QStringLiteral("1E300")
        << QStringLiteral("目标函数中X3的幂指数必须是 0 到 32767 的整数（输入的是“1E300”）");
  }
  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    store(5, WorkedExample("0"));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    Type(e->box(141), QStringLiteral("改过的题目"));
    limitcheck::ExpectRefusedBesideItsBox(e, ui::kSolveButton,
                                          program_->resultsScreen(ui::kResultsScreen), slotPath(5),
                                          box, typed, message);
  }

  // Every declared limit, walked on a stored example.
  void everyDeclaredLimitGivesOneVerdict() {
    store(5, WorkedExample("0"));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(limitcheck::WalkDeclaredLimits(e, ui::kSolveButton, slotPath(5), dp::DynprogPages()) >
            0);
  }

  // The same fault in a slot file is refused on the results page in the same words.
  void aFaultInTheFileIsNamedInRed() {
    auto stored = WorkedExample("0");
    stored[1].second[3] = "65";  // b
    store(5, stored);
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    limitcheck::ExpectStoredFaultSaid(
        e, ui::kSolveButton, dp::DynprogPages(), slotPath(5),
        QStringLiteral("约束不等式右端常数必须是 0 到 64 的整数（输入的是“65”）"));
  }

  // Values beyond single precision need the whole model: the results page refuses them, and
  // "返回" leads back to the data as typed.
  void valuesBeyondSinglePrecisionLeadBackToTheData() {
    store(5, WorkedExample("1"));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    Type(e->box(22), QStringLiteral("60"));
    shell::ResultsScreen* r = solve(e);
    expectOneRedLineNaming(
        r, QStringLiteral(
               "目标函数值超出单精度数的范围（目标函数中X1的系数“4”，目标函数中X1的幂指数“60”）"));
    Click(r, shell::kResultsBackButton);
    QVERIFY(e->isVisible() && !r->isVisible());
    QCOMPARE(e->box(22)->text(), QStringLiteral("60"));
    QCOMPARE(e->box(141)->text(), QStringLiteral("非线性整数规划例题"));
  }

  void screenshots() {
    const QByteArray dirName = qgetenv("ORC_SCREENSHOT_DIR");
    if (dirName.isEmpty()) QSKIP("set ORC_SCREENSHOT_DIR to save the screens");
    QDir out(QString::fromLocal8Bit(dirName));
    QVERIFY(out.mkpath("."));
    store(5, WorkedExample("0"));
    program_->show(ui::kMainScreen);
    QVERIFY(program_->form(ui::kMainScreen)->grab().save(out.filePath("DYNPROG_Form1.png")));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e->grab().save(out.filePath("DYNPROG_Form3.png")));
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r->grab().save(out.filePath("DYNPROG_Form4.png")));
    program_->change(r, ui::kHintScreen);
    QVERIFY(program_->form(ui::kHintScreen)->grab().save(out.filePath("DYNPROG_Form2.png")));
  }
};

ORC_QTEST_REGISTER(DynprogScreensTest)
#include "dynprog_screens_qtest.moc"
