// SRVCONF walked through its screens under the offscreen platform: the configuration road
// (entry, report, load mode, a box beyond its part's limits refused before saving and the
// same fault in the file refused on the report), and the calculator (both buttons, refusals
// said beside their boxes with the last figures kept, too few channels, exit), each half
// showing what its results page gives.
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include "core/slot_file.h"
#include "platform/screen_fit.h"
#include "shell/control_names.h"
#include "stochastic/srvconf/srvconf_screens.h"
#include "stochastic/srvconf_examples.h"
#include "stochastic/srvconf_method.h"
#include "stochastic/srvconf_results.h"
#include "support/limit_refusal_check.h"
#include "support/limit_walk.h"
#include "support/qtest_registry.h"
#include "support/screens_test_support.h"

using namespace screenstest;
namespace ui = stochastic::srvconf_ui;

class SrvconfScreensTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

  shell::ShellScreen* openCalculator() {
    program_->show(ui::kMainScreen);
    Click(program_->mainScreen(ui::kMainScreen), ui::kCalculatorButton);
    shell::ShellScreen* c = program_->screen(ui::kCalculator);
    return c && c->isVisible() ? c : nullptr;
  }

  static QLineEdit* Box(QWidget* s, int k) {
    return s->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(k));
  }

  // The calculator's typed boxes stored as its results pages read them (Text<k> as box k).
  void storeCalculator(QWidget* s) {
    std::vector<std::string> cells(stochastic::kCalculatorLastBox + 1);
    for (const int k : stochastic::kCalculatorInputBoxes)
      cells[static_cast<size_t>(k)] = Box(s, k)->text().toStdString();
    storeFile(kCalculatorFile, core::CellRecords(core::Record{" ", " ", " ", " ", " "}, cells,
                                                 stochastic::kCalculatorLastRecord));
  }

  // Each half shows what its page gives on the same boxes.
  void expectBothHalvesShowTheirPages(QWidget* s) {
    storeCalculator(s);
    expectScreenShowsPage(s, stochastic::SrvconfPages(), "Form5_single", kCalculatorFile);
    expectScreenShowsPage(s, stochastic::SrvconfPages(), "Form5_multi", kCalculatorFile);
  }

  inline static const QString kCalculatorFile = QStringLiteral("calculator.dat");

  static QStringList Texts(QWidget* s, int first) {
    QStringList texts;
    for (int k = first; k < first + 7; ++k) texts << Box(s, k)->text();
    return texts;
  }

  // The figures of both halves, one text.
  static QString Figures(QWidget* s) { return (Texts(s, 4) + Texts(s, 15)).join(QLatin1Char('|')); }

 private slots:
  void init() {
    start({QStringLiteral("SRVCONF"), QStringLiteral("SYSCONFIG"), ui::AddSrvconfScreens});
  }

  void cleanup() { stop(); }

  void configurationTypedAndReported() {
    shell::EntryScreen* e = openEntry({1});
    QVERIFY(e);
    QVERIFY(e->box(75) && !e->box(76));
    const stochastic::ConfigInput input =
        stochastic::ConfigExampleInput(stochastic::ConfigExamples().front());
    for (int k = 1; k <= stochastic::kConfigCells; ++k)
      Type(e->box(k), QString::fromStdString(input.cells[k]));
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r && r->isVisible());
    QVERIFY2(r->reportText().contains(QStringLiteral("  按总成本分析,设立 6 个通道比较适宜.")),
             qPrintable(r->reportText()));
    QVERIFY(r->reportText().contains(QStringLiteral("车辆配置的合理数量: 24.44444")));
    QCOMPARE(r->reportText(), QString::fromStdString(core::ReportToText(
                                  stochastic::ConfigResults(*program_->slotFile()).screen)));
    QCOMPARE(read(5, 1), (core::Record{" ", " ", " ", " ", " "}));
    QCOMPARE(read(5, 15)[0], std::string("4"));  // box 66
    QCOMPARE(QFileInfo(slotPath(5)).size(), 16 * 128);
  }

  void loadModeReportsTheStoredData() {
    storeRecords(2, stochastic::ConfigRecords(
                        stochastic::ConfigExampleInput(stochastic::ConfigExamples().front())));
    shell::EntryScreen* e = openEntry({2, 5});
    QCOMPARE(e->box(66)->text(), QStringLiteral("4"));
    Type(e->box(66), QStringLiteral("30"));
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r->reportText().contains(QStringLiteral("设立 6 个通道")));
    QCOMPARE(read(2, 15)[0], std::string("4"));
  }

  // A box beyond its part's limits is refused on the entry screen by its label, beside the
  // box, with the cursor in it: nothing is saved and what was typed stays.
  // Every declared limit, walked on the shipped example.
  void everyDeclaredLimitGivesOneVerdict() {
    storeRecords(5, stochastic::ConfigRecords(
                        stochastic::ConfigExampleInput(stochastic::ConfigExamples().front())));
    shell::EntryScreen* e = openEntry({});
    // Which limits hold depends on which parts are filled.
    QVERIFY(limitcheck::WalkDeclaredLimits(e, QStringLiteral("Command1"), slotPath(5),
                                           stochastic::SrvconfPages(),
                                           &stochastic::ConfigLimits) > 0);
  }

  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("rate")
        << stochastic::kServiceBox << QStringLiteral("0")
        << QStringLiteral(
               "单位时间被服务的顾客数必须是大于 0 且不大于 1000000000 的数（输入的是“0”）");
    QTest::newRow("segments") << stochastic::kSegmentCountBox << QStringLiteral("21")
                              << QStringLiteral(
                                     "统计数据分段数必须是 1 到 20 的整数（输入的是“21”）");
    QTest::newRow("percent") << stochastic::SegmentPercentBox(2) << QStringLiteral("-5")
                             << QStringLiteral(
                                    "第2段的概率必须是 0 到 1000000000 之间的数（输入的是“-5”）");
  }
  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    storeRecords(5, stochastic::ConfigRecords(
                        stochastic::ConfigExampleInput(stochastic::ConfigExamples().front())));
    std::vector<core::Record> before;
    for (int n = 1; n <= stochastic::kConfigLastRecord; ++n) before.push_back(read(5, n));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    Type(e->box(5), QStringLiteral("改过"));  // a change that must not be saved
    Type(e->box(box), typed);
    Click(e, QStringLiteral("Command1"));
    QVERIFY(e->isVisible());
    QVERIFY(!program_->resultsScreen(ui::kReportScreen)->isVisible());
    QLabel* said = e->limitMessage();
    QVERIFY(said && said->isVisible());
    QCOMPARE(said->text(), message);
    QCOMPARE(e->box(box)->text(), typed);
    QCOMPARE(e->focusWidget(), static_cast<QWidget*>(e->box(box)));
    for (int n = 1; n <= stochastic::kConfigLastRecord; ++n) QCOMPARE(read(5, n), before[n - 1]);
    // A blank part is not checked: emptying the channel boxes lets the equipment part through
    // when its own boxes hold.
    if (box == stochastic::kServiceBox) {
      for (int k = stochastic::kArrivalBox; k <= stochastic::kChannelCostBox; ++k) {
        Type(e->box(k), QString());
      }
      Click(e, QStringLiteral("Command1"));
      QVERIFY(program_->resultsScreen(ui::kReportScreen)->isVisible());
    }
  }

  // The same fault in the slot file gets the same words on the report (only its part
  // stops); the report leads back to the entry screen by "返回".
  void aFaultInTheFileIsNamedInRed() {
    stochastic::ConfigInput stored =
        stochastic::ConfigExampleInput(stochastic::ConfigExamples().front());
    stored.cells[stochastic::kServiceBox] = "0";
    storeRecords(5, stochastic::ConfigRecords(stored));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    Click(e, QStringLiteral("Command1"));
    QVERIFY(e->limitMessage() && e->limitMessage()->isVisible());
    const QString said = e->limitMessage()->text();
    QCOMPARE(said,
             QStringLiteral(
                 "单位时间被服务的顾客数必须是大于 0 且不大于 1000000000 的数（输入的是“0”）"));
    e->solve(ui::kReportScreen);  // as a file written elsewhere would reach it
    shell::ResultsScreen* r = program_->resultsScreen(ui::kReportScreen);
    QVERIFY(r && r->isVisible());
    QCOMPARE(redLines(r), QStringList{said});
    QVERIFY(r->reportText().contains(QStringLiteral("第二部分:设备配置分析")));
    Click(r, shell::kResultsBackButton);
    QVERIFY(e->isVisible());
    QCOMPARE(e->box(stochastic::kServiceBox)->text(), QStringLiteral("0"));
  }

  void calculatorBothHalves() {
    shell::ShellScreen* c = openCalculator();
    QVERIFY(c);
    Type(Box(c, 1), QStringLiteral("2"));
    Type(Box(c, 2), QStringLiteral("3"));
    Type(Box(c, 3), QStringLiteral("2"));
    Click(c, ui::kSingleCompute);
    QCOMPARE(Texts(c, 4),
             (QStringList{"0.6667", "0.3333", "0.1481", "2.", "1.3333", "1.", "0.6667"}));
    Type(Box(c, 11), QStringLiteral("3"));
    Type(Box(c, 12), QStringLiteral("2"));
    Type(Box(c, 13), QStringLiteral("2"));
    Type(Box(c, 14), QStringLiteral("4"));
    Click(c, ui::kMultiCompute);
    QCOMPARE(Texts(c, 15),
             (QStringList{"0.75", "0.1429", "0.0904", "3.4286", "1.9286", "1.1429", "0.6429"}));
    QLabel* note = limitcheck::RefusalNote(c);
    QVERIFY(!note || !note->isVisible());
    expectBothHalvesShowTheirPages(c);
    // A refusal is said beside its box; both halves keep the figures of their last good press.
    limitcheck::ExpectPressRefusedBesideItsBox(c, ui::kMultiCompute, Box(c, 11), QString(),
                                               QStringLiteral("λ未填写"),
                                               [c] { return Figures(c); });
    Click(c, ui::kMultiCompute);
    QCOMPARE(Texts(c, 15),
             (QStringList{"0.75", "0.1429", "0.0904", "3.4286", "1.9286", "1.1429", "0.6429"}));
    QCOMPARE(Box(c, 4)->text(), QStringLiteral("0.6667"));
    expectBothHalvesShowTheirPages(c);
    // Too few channels: the real load, and "通道太少!".
    Type(Box(c, 1), QStringLiteral("5"));
    Type(Box(c, 2), QStringLiteral("4"));
    Click(c, ui::kSingleCompute);
    QCOMPARE(Texts(c, 4), (QStringList{"1.25", "0.", "通道太少!", "通道太少!", "通道太少!",
                                       "通道太少!", "通道太少!"}));
    storeCalculator(c);
    expectScreenShowsPage(c, stochastic::SrvconfPages(), "Form5_single", kCalculatorFile);
    Click(c, QStringLiteral("Command2"));
    QCOMPARE(exits_, 1);
  }

  // Every input of either half refused beside its box, framed, with the cursor in it, at both
  // screen sizes, after a good press of each half: the figures of both stay as they were.
  void calculatorRefusesBesideTheBox_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString single = ui::kSingleCompute, multi = ui::kMultiCompute;
    QTest::newRow("left λ blank") << single << 1 << QString() << QStringLiteral("λ未填写");
    QTest::newRow("left μ 0") << single << 2 << QStringLiteral("0")
                              << QStringLiteral("μ必须是 1E-6 到 1E9 之间的数（“0”）");
    QTest::newRow("left N letters") << single << 3 << QStringLiteral("x")
                                    << QStringLiteral("顾客数N必须是 0 到 99999 的整数（“x”）");
    QTest::newRow("left load") << single << 1 << QStringLiteral("2000")
                               << QStringLiteral("λ/μ不能超过 500");
    QTest::newRow("right μ letters") << multi << 12 << QStringLiteral("abc")
                                     << QStringLiteral("μ必须是 1E-6 到 1E9 之间的数（“abc”）");
    QTest::newRow("right M 1000") << multi << 13 << QStringLiteral("1000")
                                  << QStringLiteral("通道数M必须是 1 到 999 的整数（“1000”）");
    QTest::newRow("right N -1") << multi << 14 << QStringLiteral("-1")
                                << QStringLiteral("顾客数N必须是 0 到 99999 的整数（“-1”）");
  }
  void calculatorRefusesBesideTheBox() {
    QFETCH(QString, button);
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    onBothScreens([&] {
      shell::ShellScreen* c = openCalculator();
      QVERIFY(c);
      const std::vector<std::pair<int, QString>> good = {{1, "2"},  {2, "3"},  {3, "2"}, {11, "3"},
                                                         {12, "2"}, {13, "2"}, {14, "4"}};
      for (const auto& [k, text] : good) Type(Box(c, k), text);
      Click(c, ui::kSingleCompute);
      Click(c, ui::kMultiCompute);
      QCOMPARE(Texts(c, 4).first(), QStringLiteral("0.6667"));
      QCOMPARE(Texts(c, 15).first(), QStringLiteral("0.75"));
      limitcheck::ExpectPressRefusedBesideItsBox(c, button, Box(c, box), typed, message,
                                                 [c] { return Figures(c); });
      if (QTest::currentTestFailed()) return;
      // The box mended, the press computes again and the note is gone.
      for (const auto& [k, text] : good) Type(Box(c, k), text);
      Click(c, button);
      QLabel* note = limitcheck::RefusalNote(c);
      QVERIFY(note && !note->isVisible());
      QVERIFY(!limitcheck::MarkedAsRefused(Box(c, box)));
    });
  }

  void screenshots() {
    const QByteArray dirName = qgetenv("ORC_SCREENSHOT_DIR");
    if (dirName.isEmpty()) QSKIP("set ORC_SCREENSHOT_DIR to save the screens");
    QDir out(QString::fromLocal8Bit(dirName));
    QVERIFY(out.mkpath("."));
    auto save = [&](const QString& name) {
      QVERIFY(program_->form(name)->grab().save(
          out.filePath(QStringLiteral("SRVCONF_%1.png").arg(name))));
    };
    storeRecords(5, stochastic::ConfigRecords(
                        stochastic::ConfigExampleInput(stochastic::ConfigExamples().front())));
    program_->show(ui::kMainScreen);
    save(ui::kMainScreen);
    shell::EntryScreen* e = openEntry({});
    save(ui::kEntryScreen);
    solve(e);
    save(ui::kReportScreen);
    program_->show(ui::kCalculator);
    save(ui::kCalculator);
  }
};

ORC_QTEST_REGISTER(SrvconfScreensTest)
#include "srvconf_screens_qtest.moc"
