// SITESEL walked through its screens under the offscreen platform: the centre-of-gravity
// road (main screen, entry, help page and back, results with repeated "迭代计算") and the
// cost-comparison road (entry, both save-and-compute buttons, counts refused at save), and
// the declared limits refused beside their boxes before saving.
// Set ORC_SCREENSHOT_DIR to also save a picture of each screen.
#include <QDir>
#include <QFileInfo>
#include <QLabel>

#include "core/slot_file.h"
#include "support/limit_refusal_check.h"
#include "support/limit_walk.h"
#include "support/qtest_registry.h"
#include "support/screen_reading_check.h"
#include "support/screens_test_support.h"
#include "transport/sitesel/sitesel_screens.h"
#include "transport/sitesel_examples.h"
#include "transport/sitesel_results.h"

using namespace screenstest;
namespace ui = transport::sitesel_ui;

class SiteselScreensTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

  // The cost-comparison entry screen after ticking `ticks` and pressing "成本比较法".
  shell::EntryScreen* openCostEntry(std::initializer_list<int> ticks) {
    shell::MainScreen* main = program_->mainScreen(ui::kMainScreen);
    program_->show(ui::kMainScreen);
    for (int k : ticks) Tick(main, k);
    Click(main, ui::kCostButton);
    shell::EntryScreen* entry = program_->entryScreen(ui::kCostEntry);
    return entry && entry->isVisible() ? entry : nullptr;
  }

  // SITESEL's results pages of the given screens (Form4 for all three of the gravity's).
  static std::vector<core::ResultsPage> PagesOf(const QStringList& screens) {
    std::vector<core::ResultsPage> pages;
    for (const core::ResultsPage& page : transport::SiteselPages()) {
      if (screens.contains(QString::fromStdString(std::string(page.screen)).section('_', 0, 0)))
        pages.push_back(page);
    }
    return pages;
  }
  static std::vector<core::ResultsPage> GravityPages() {
    return PagesOf({QStringLiteral("Form4")});
  }

  void typeFirstFormExample(shell::EntryScreen* e) {
    const transport::CostInput input = transport::CostExampleInput(transport::CostExamples()[0]);
    for (int k : {1, 2, 6, 7, 8, 26, 27, 28, 29, 30, 31})
      Type(e->box(k), QString::fromStdString(input.cells[k]));
  }

 private slots:
  void init() {
    start({QStringLiteral("SITESEL"), QStringLiteral("LOCATOR1"), ui::AddSiteselScreens,
           ui::kMainScreen, ui::kGravityEntry, ui::kGravityResults, shell::kMainOkButton,
           ui::kGravitySolveButton});
  }

  void cleanup() { stop(); }

  // Every text of every screen stands out from its background and lies under no box or
  // button.
  void everyTextIsReadable() {
    const QStringList problems = readingtest::ReadingProblems(*program_);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }

  void gravityTypedSolvedAndRefinedPressByPress() {
    shell::EntryScreen* e = openEntry({1});
    QVERIFY(e);
    QVERIFY(e->box(1)->text().isEmpty());
    const auto& example = transport::GravityExamples().front();
    Type(e->box(139), QStringLiteral("5"));
    Type(e->box(141), QStringLiteral("五个结点"));
    for (size_t i = 0; i < example.nodes.size(); ++i) {
      for (int c = 1; c <= 4; ++c) {
        Type(e->box(transport::GravityBox(static_cast<int>(i) + 1, c)),
             QString::fromStdString(example.nodes[i][c - 1]));
      }
    }
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r && r->isVisible());
    QVERIFY2(r->reportText().contains(QStringLiteral("第 1 次计算的选址的坐标为：X=5.16  Y=5.18")),
             qPrintable(r->reportText()));
    QVERIFY(!r->reportText().contains(QStringLiteral("第 2 次")));
    Click(r, ui::kIterateButton);
    QVERIFY(r->reportText().contains(
        QStringLiteral("第 2 次计算的选址的坐标为：X=5.03769  Y=5.05659")));
    for (int press = 0; press < 3; ++press) Click(r, ui::kIterateButton);
    QVERIFY(r->reportText().contains(QStringLiteral("第 5 次计算的选址的坐标为：X=4.95093")));
    QVERIFY(!r->reportText().contains(QStringLiteral("第 6 次")));
    const QStringList printed = readingtest::ReportProblems(r);  // no text over another
    QVERIFY2(printed.isEmpty(), qPrintable(printed.join(QLatin1Char('\n'))));
    // What the results screen shows is what report-dump shows after the same presses.
    const core::SlotFile* file = program_->slotFile();
    QVERIFY(file);
    QCOMPARE(r->reportText(), QString::fromStdString(
                                  core::ReportToText(transport::GravityResults(*file, 4).screen)));
    QCOMPARE(read(5, 1), (core::Record{"5", "五个结点", "五个结点", "5", "5"}));
    QCOMPARE(read(5, 2), (core::Record{"3", "8", "2000", "0.5", "8"}));
    QCOMPARE(QFileInfo(slotPath(5)).size(), 17 * 128);
  }

  void helpPageAndBack() {
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    Click(e, ui::kHelpButton);
    shell::ShellScreen* help = program_->screen(ui::kHelpScreen);
    QVERIFY(help->isVisible() && !e->isVisible());
    QCOMPARE(help->findChild<QLabel*>(ui::kHelpHeading)->text(),
             QStringLiteral(" 重心法解单选址问题"));
    QVERIFY(help->findChild<QWidget*>(ui::kHelpFigure));
    Click(help, ui::kHelpBackButton);
    QVERIFY(e->isVisible() && !help->isVisible());
  }

  void clearLeavesSingleBlanksAndLoadModeWritesNothing() {
    storeRecords(3, transport::GravityRecords(
                        transport::GravityExampleInput(transport::GravityExamples().front())));
    shell::EntryScreen* e = openEntry({2, 6});
    QVERIFY(e);
    QCOMPARE(e->box(139)->text(), QStringLiteral("5"));
    QCOMPARE(e->box(17)->text(), QStringLiteral("8"));
    Click(e, ui::kClearButton);
    for (int k : {1, 80, 139, 141}) QCOMPARE(e->box(k)->text(), QStringLiteral(" "));
    // Cleared, N is refused before computing, even in data mode 2, which saves no edit.
    Click(e, ui::kGravitySolveButton);
    QCOMPARE(e->limitMessage()->text(),
             QStringLiteral("结点个数未填写（“调用磁盘数据”方式不保存修改）"));
    // Data mode 2: the file as stored, whatever the boxes show (each filled, as checked).
    Type(e->box(139), QStringLiteral("3"));
    for (int k = 1; k <= 12; ++k) Type(e->box(k), QStringLiteral("100"));
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r->reportText().contains(QStringLiteral("X=5.16  Y=5.18")));
    QCOMPARE(read(3, 1)[0], std::string("5"));
  }

  // A fault typed on the centre-of-gravity screen is refused beside its box before anything
  // is saved, the text kept; the results pages say the same words on a file holding it.
  void aGravityFaultIsRefusedBesideItsBoxAndNothingIsSaved_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("count") << transport::kGravityCountBox << QStringLiteral("0")
                           << QStringLiteral("结点个数必须是 1 到 20 的整数（输入的是“0”）");
    QTest::newRow("letters in a y")
        << transport::GravityBox(3, 2) << QStringLiteral("5abc")
        << QStringLiteral("第3个结点的纵坐标必须是 -1E15 到 1E15 之间的数（输入的是“5abc”）");
    QTest::newRow("negative rate")
        << transport::GravityBox(5, 4) << QStringLiteral("-0.5")
        << QStringLiteral("第5个结点的费率必须是 0 到 1E15 之间的数（输入的是“-0.5”）");
  }
  void aGravityFaultIsRefusedBesideItsBoxAndNothingIsSaved() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    storeRecords(5, transport::GravityRecords(
                        transport::GravityExampleInput(transport::GravityExamples().front())));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    Type(e->box(transport::kGravityTitleBox), QStringLiteral("改过的题目"));  // not saved either
    limitcheck::ExpectRefusedBesideItsBox(e, ui::kGravitySolveButton,
                                          program_->resultsScreen(ui::kGravityResults), slotPath(5),
                                          box, typed, message);
    if (QTest::currentTestFailed()) return;
    QVERIFY(e->save());
    limitcheck::ExpectPagesSay(GravityPages(), slotPath(5), message);
  }

  // Every declared limit of the centre of gravity and of both cost forms, walked on the
  // examples: the two forms share LOCATOR5.dat but not its room (90 unit costs, 75 pairs).
  void everyDeclaredLimitGivesOneVerdict() {
    storeRecords(5, transport::GravityRecords(
                        transport::GravityExampleInput(transport::GravityExamples().front())));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(limitcheck::WalkDeclaredLimits(e, ui::kGravitySolveButton, slotPath(5),
                                           GravityPages()) > 0);
    if (QTest::currentTestFailed()) return;
    e->hide();
    storeFile(QStringLiteral("LOCATOR5.dat"),
              transport::CostRecords(transport::CostExampleInput(transport::CostExamples()[0])));
    shell::EntryScreen* cost = openCostEntry({});
    QVERIFY(cost);
    QVERIFY(limitcheck::WalkDeclaredLimits(cost, ui::kFirstFormButton,
                                           filePath(QStringLiteral("LOCATOR5.dat")),
                                           PagesOf({QStringLiteral("Form6")})) > 0);
    if (QTest::currentTestFailed()) return;
    storeFile(QStringLiteral("LOCATOR5.dat"),
              transport::CostRecords(transport::CostExampleInput(transport::CostExamples()[1])));
    cost->reload();
    QVERIFY(limitcheck::WalkDeclaredLimits(cost, ui::kSecondFormButton,
                                           filePath(QStringLiteral("LOCATOR5.dat")),
                                           PagesOf({QStringLiteral("Form7")})) > 0);
  }

  // The centre cannot be found when no node carries weight: the results page says so and
  // "返回" leads back to the data as typed.
  void noWeightIsSaidOnTheResultsPageWithAWayBack() {
    shell::EntryScreen* e = openEntry({1});
    Type(e->box(transport::kGravityCountBox), QStringLiteral("2"));
    for (int k : {1, 2, 5, 6}) Type(e->box(k), QStringLiteral("3"));
    for (int k : {3, 4, 7, 8}) Type(e->box(k), QStringLiteral("0"));  // flows and rates
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r && r->isVisible());
    QCOMPARE(redLines(r),
             QStringList{QStringLiteral("各结点的流通量与费率之积全为 0，重心无法确定")});
    Click(r, ui::kGravityBackButton);
    QVERIFY(e->isVisible() && !r->isVisible());
    QCOMPARE(e->box(transport::kGravityCountBox)->text(), QStringLiteral("2"));
    QCOMPARE(e->box(6)->text(), QStringLiteral("3"));
  }

  // Boxes 140 and 142 (black, read by nothing) are passed over: N, then the title.
  void enterMovesToTheNextBox() {
    shell::EntryScreen* e = openEntry({1});
    expectEnterMoves(e, {{1, 2}, {4, 5}, {139, 141}});
  }

  // Enter on the cost screen moves on to the next box the method reads: from the node count
  // to the first flow (over boxes 3 to 5, which only travel with the file), from the last
  // flow to the first unit cost, from the last unit cost to the first distance.
  void costEnterMovesToTheNextBoxRead() {
    shell::EntryScreen* e = openCostEntry({1});
    QVERIFY(e);
    expectEnterMoves(e, {{1, 2}, {2, 6}, {6, 7}, {25, 26}, {115, 116}});
  }

  // Every press of "迭代计算" leaves its step in view, on a problem of 20 nodes whose load
  // alone fills the first column: steps 2 to 15 print below it, steps 16 to 20 at the top of
  // the second column.
  void viewFollowsEachStep() {
    transport::GravityInput input;
    input.count = "20";
    input.title = "二十个结点";
    for (int i = 1; i <= 20; ++i) {
      const std::string values[] = {std::to_string(i % 7 + 1), std::to_string(i % 5 + 2),
                                    std::to_string(100 * i), "0.5"};
      for (int c = 1; c <= 4; ++c) input.cells[transport::GravityBox(i, c)] = values[c - 1];
    }
    storeRecords(5, transport::GravityRecords(input));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r && r->isVisible());
    for (int step = 2; step <= 20; ++step) {
      Click(r, ui::kIterateButton);
      QVERIFY(r->reportText().contains(QStringLiteral("第 %1 次计算").arg(step)));
      const QRect last = readingtest::LastTextPlace(r);
      QVERIFY2(r->canvas()->visibleRegion().contains(last),
               qPrintable(QStringLiteral("step %1 at %2,%3 not in view")
                              .arg(step)
                              .arg(last.x())
                              .arg(last.y())));
    }
  }

  void costFirstAndSecondForm() {
    shell::EntryScreen* e = openCostEntry({1});
    QVERIFY(e);
    typeFirstFormExample(e);
    const transport::CostInput second = transport::CostExampleInput(transport::CostExamples()[1]);
    for (int k = 116; k <= 127; ++k) Type(e->box(k), QString::fromStdString(second.cells[k]));
    Click(e, ui::kFirstFormButton);
    shell::ResultsScreen* first = program_->resultsScreen(ui::kFirstFormResults);
    QVERIFY(first->isVisible());
    QVERIFY2(first->reportText().contains(QStringLiteral("140.0")) &&
                 first->reportText().contains(QStringLiteral("100.0")),
             qPrintable(first->reportText()));
    QVERIFY(first->reportText().contains(QStringLiteral("选取第 2 个候选地比较适宜。")));
    QCOMPARE(readFile(QStringLiteral("LOCATOR5.dat"), 1),
             (core::Record{"  ", "  ", "  ", "  ", "  "}));
    QCOMPARE(QFileInfo(filePath(QStringLiteral("LOCATOR5.dat"))).size(), 54 * 128);
    // The second button from the same entry screen.
    program_->show(ui::kCostEntry);
    Click(e, ui::kSecondFormButton);
    shell::ResultsScreen* secondForm = program_->resultsScreen(ui::kSecondFormResults);
    QVERIFY(secondForm->isVisible());
    QVERIFY(secondForm->reportText().contains(QStringLiteral("10×0.1 , 20×0.1 , 30×0.1 ,")));
    QVERIFY(secondForm->reportText().contains(QStringLiteral("选取第 2 个候选地比较适宜。")));
    for (shell::ResultsScreen* r : {first, secondForm}) {
      const QStringList printed = readingtest::ReportProblems(r);  // no text over another
      QVERIFY2(printed.isEmpty(), qPrintable(printed.join(QLatin1Char('\n'))));
    }
  }

  // m x n beyond the pairs the second form stores is refused beside 相关结点个数 before any
  // pair is asked for, naming 候选地个数 and the bound; nothing is saved, and the first form
  // holds them.
  void costCountsBeyondTheFormAreRefusedAtSave() {
    shell::EntryScreen* e = openCostEntry({1});
    typeFirstFormExample(e);
    Type(e->box(1), QStringLiteral("4"));
    Type(e->box(2), QStringLiteral("19"));  // 76 pairs: the first form holds them, not the second
    for (int k = 26; k <= 101; ++k) Type(e->box(k), QStringLiteral("1"));  // 76 unit costs
    for (int k = 6; k <= 24; ++k) Type(e->box(k), QStringLiteral("1"));    // 19 flows
    Click(e, ui::kSecondFormButton);
    QVERIFY(e->isVisible());
    QVERIFY(recorded_.messages.isEmpty());
    QLabel* said = e->limitMessage();
    QVERIFY(said && said->isVisible());
    QCOMPARE(said->text(),
             QStringLiteral("相关结点个数必须是 1 到 18 的整数，候选地个数为 4 时本形式"
                            "最多存 75 对距离和单价（输入的是“19”）"));
    QCOMPARE(e->focusWidget(), static_cast<QWidget*>(e->box(2)));
    QCOMPARE(QFileInfo(filePath(QStringLiteral("LOCATOR5.dat"))).size(), 0);
    Click(e, ui::kFirstFormButton);
    QVERIFY(program_->resultsScreen(ui::kFirstFormResults)->isVisible());
  }

  // A fault of either form is refused beside its box before saving; saved as typed (by an
  // earlier run, say), the form's results page says the same words. In the load mode the
  // fault is the file's (`stored`).
  void aCostFaultIsRefusedBesideItsBoxAndNothingIsSaved_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored");
    QTest::newRow("no pairs typed")
        << ui::kSecondFormButton << ui::kSecondFormResults << transport::CostDistanceBox(1)
        << QString() << QStringLiteral("第1个距离未填写")
        << QStringLiteral(
               "第1个距离未填写（数据文件中这一项是空的；“调用磁盘数据”方式不保存修改）");
    QTest::newRow("letters in a cost")
        << ui::kFirstFormButton << ui::kFirstFormResults << 30 << QStringLiteral("x")
        << QStringLiteral("第5个运输费用必须是 -1E15 到 1E15 之间的数（输入的是“x”）")
        << QStringLiteral(
               "第5个运输费用必须是 -1E15 到 1E15 之间的数（数据文件中存的是“x”；"
               "“调用磁盘数据”方式不保存修改）");
    QTest::newRow("21 nodes") << ui::kFirstFormButton << ui::kFirstFormResults << 2
                              << QStringLiteral("21")
                              << QStringLiteral("相关结点个数必须是 1 到 20 的整数（输入的是“21”）")
                              << QStringLiteral(
                                     "相关结点个数必须是 1 到 20 的整数（数据文件中存的"
                                     "是“21”；“调用磁盘数据”方式不保存修改）");
  }
  void aCostFaultIsRefusedBesideItsBoxAndNothingIsSaved() {
    QFETCH(QString, button);
    QFETCH(QString, page);
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    const QString path = filePath(QStringLiteral("LOCATOR5.dat"));
    storeFile(QStringLiteral("LOCATOR5.dat"),
              transport::CostRecords(transport::CostExampleInput(transport::CostExamples()[0])));
    shell::EntryScreen* e = openCostEntry({});
    QVERIFY(e);
    shell::ResultsScreen* results = program_->resultsScreen(page);
    limitcheck::ExpectRefusedBesideItsBox(e, button, results, path, box, typed, message);
    if (QTest::currentTestFailed()) return;
    QVERIFY(e->save());
    limitcheck::ExpectPagesSay(PagesOf({page}), path, message);
    // In the load mode the boxes show the file as stored: refused again before computing,
    // as the file's.
    e->hide();
    shell::EntryScreen* load = openCostEntry({2});
    QVERIFY(load);
    Click(load, button);
    QVERIFY(load->isVisible() && !results->isVisible());
    QCOMPARE(load->limitMessage()->text(), stored);
  }

  void screenshots() {
    const QByteArray dirName = qgetenv("ORC_SCREENSHOT_DIR");
    if (dirName.isEmpty()) QSKIP("set ORC_SCREENSHOT_DIR to save the screens");
    QDir out(QString::fromLocal8Bit(dirName));
    QVERIFY(out.mkpath("."));
    storeRecords(5, transport::GravityRecords(
                        transport::GravityExampleInput(transport::GravityExamples().front())));
    program_->show(ui::kMainScreen);
    QVERIFY(program_->form(ui::kMainScreen)->grab().save(out.filePath("SITESEL_Form1.png")));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e->grab().save(out.filePath("SITESEL_Form3.png")));
    Click(e, ui::kHelpButton);
    QVERIFY(program_->screen(ui::kHelpScreen)->grab().save(out.filePath("SITESEL_Form2.png")));
    Click(program_->screen(ui::kHelpScreen), ui::kHelpBackButton);
    shell::ResultsScreen* r = solve(e);
    for (int press = 0; press < 19; ++press) Click(r, ui::kIterateButton);
    QVERIFY(r->grab().save(out.filePath("SITESEL_Form4.png")));
  }
};

ORC_QTEST_REGISTER(SiteselScreensTest)
#include "sitesel_screens_qtest.moc"
