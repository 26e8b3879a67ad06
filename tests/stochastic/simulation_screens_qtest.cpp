// QUEUESIM and STOCKSIM walked through their screens under the offscreen platform, with a
// scripted random source: main screen -> entry screen -> "模拟计算" -> Form5 with two runs
// (the second shorter, so no row of the first may stay) -> "返回" -> "存盘计算" -> Form4 and
// its printer copy; the print flag kept by a modify-save; a box beyond its limit refused on
// the entry screen, the same fault in the file refused on both results screens in the same
// words, and in the load mode the file's fault said as the file's on Form5, its own run
// parameters as typed; Form5's own boxes refused beside them with the last run kept, and
// Form5 opened again without a part of an old run; every screen fits and reads cleanly. Set
// ORC_SCREENSHOT_DIR to also save a picture of each screen.
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <algorithm>
#include <memory>

#include "core/number_text.h"
#include "core/random_source.h"
#include "core/slot_file.h"
#include "platform/report_canvas.h"
#include "platform/screen_fit.h"
#include "platform/text_label.h"
#include "shell/control_names.h"
#include "stochastic/queuesim/queuesim_screens.h"
#include "stochastic/queuesim_examples.h"
#include "stochastic/stocksim/stocksim_screens.h"
#include "stochastic/stocksim_examples.h"
#include "support/form_layout_check.h"
#include "support/limit_refusal_check.h"
#include "support/limit_walk.h"
#include "support/qtest_registry.h"
#include "support/screen_reading_check.h"
#include "support/screens_test_support.h"
#include "support/slot_test_support.h"

using namespace screenstest;
namespace sim = stochastic;
namespace ui = stochastic::sim_ui;

namespace {

// A box typed beyond its limit and what the entry screen says of it.
struct Refusal {
  int box;
  QString typed;
  QString message;
};

// One program's side of the walk.
struct Walked {
  QString name;
  const sim::SimulationProgram* program;
  std::function<void(shell::ShellProgram&, std::shared_ptr<core::RandomSource>)> addScreens;
  std::vector<std::string> texts;  // the scripted example's boxes
  std::vector<float> draws;        // its scripted draws, warm-up included
  QString startButton;
};

Walked Queue() {
  return {QStringLiteral("QUEUESIM"),
          &sim::QueueProgram(),
          [](shell::ShellProgram& p, std::shared_ptr<core::RandomSource> s) {
            sim::queuesim_ui::AddQueuesimScreens(p, std::move(s));
          },
          sim::QueueScriptedTexts(),
          sim::WithWarmUp(sim::QueueLayout(), sim::QueueScriptedDraws()),
          QStringLiteral("Command2")};
}

Walked Stock() {
  return {QStringLiteral("STOCKSIM"),
          &sim::StockProgram(),
          [](shell::ShellProgram& p, std::shared_ptr<core::RandomSource> s) {
            sim::stocksim_ui::AddStocksimScreens(p, std::move(s));
          },
          sim::StockScriptedTexts(),
          sim::StockScriptedDraws(),
          QStringLiteral("Command3")};
}

// The list's column heading: the heading lines in the list's font, one drawn line each,
// starting where the items' text starts.
void ExpectHeadingOverTheList(shell::ShellScreen* screen, const sim::SimulationProgram& program) {
  auto* heading = screen->findChild<platform::TextLabel*>(ui::kListHeading);
  auto* list = screen->findChild<QListWidget*>(ui::kListBox);
  QVERIFY(heading && list);
  QCOMPARE(heading->text(), QString::fromStdString(ui::ListHeadingText(program)));
  QCOMPARE(heading->font(), list->font());
  const auto lines = heading->lines();
  QCOMPARE(lines.size(), program.listHeading().size());
  const QRect item = list->visualItemRect(list->item(1));
  const int itemText = list->viewport()->mapTo(screen, item.topLeft()).x() +
                       list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
  for (const auto& line : lines) {
    QCOMPARE(heading->mapTo(screen, line.ink.topLeft().toPoint()).x(), itemText);
  }
  // The heading stays above the list.
  QVERIFY(heading->geometry().bottom() < list->geometry().top());
}

QString TotalsText(shell::ShellScreen* list) {
  auto* view = list->findChild<platform::ReportView*>(ui::kListTotals);
  return view ? view->canvas()->text() : QString();
}

// The red lines of Form5's totals.
std::vector<std::string> RedTotals(shell::ShellScreen* list) {
  auto* view = list->findChild<platform::ReportView*>(ui::kListTotals);
  return view ? core::TextsInColor(view->canvas()->report(), core::kRed)
              : std::vector<std::string>{"<no totals>"};
}

// What Form5 shows of a run: the list's items, then the totals.
QString Shown(shell::ShellScreen* list) {
  return ui::ListItems(list).join(QLatin1Char('\n')) + QStringLiteral("\n--\n") + TotalsText(list);
}

QStringList Items(const std::vector<std::string>& items) {
  QStringList out;
  for (const std::string& item : items) out << QString::fromStdString(item);
  return out;
}

}  // namespace

class SimulationScreensTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

  std::shared_ptr<core::ScriptedRandomSource> source_;

  void startWith(const Walked& w) {
    source_ = std::make_shared<core::ScriptedRandomSource>(w.draws);
    auto add = w.addScreens;
    auto source = source_;
    start({w.name, w.name, [add, source](shell::ShellProgram& p) { add(p, source); }});
  }

  // The example stored in slot 5 with `flag` as the print flag.
  void storeExample(const Walked& w, const std::string& flag, const std::string& steps = {}) {
    std::vector<std::string> texts = w.texts;
    texts[static_cast<size_t>(w.program->layout().printFlagBox)] = flag;
    if (!steps.empty()) texts[sim::kCountBox] = steps;
    storeRecords(5, sim::SimulationRecords(w.program->layout(), texts));
  }

  // What one list run of the example gives with a fresh scripted source, N customers/days.
  std::pair<QStringList, QString> expectedListRun(const Walked& w, const std::string& steps,
                                                  int skipDraws) {
    std::vector<float> draws = w.draws;
    draws.erase(draws.begin(), draws.begin() + skipDraws);
    core::ScriptedRandomSource source(draws);
    sim::SimulationList list(w.program->listStartUp());
    core::Report totals;
    sim::ListRun(*w.program, w.texts, {{sim::kCountBox, steps}}, source, list, totals);
    return {Items(list.items()), QString::fromStdString(core::ReportToText(totals))};
  }

  void walk(const Walked& w) {
    startWith(w);
    storeExample(w, "1");
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    const int flagBox = w.program->layout().printFlagBox;
    QCOMPARE(e->box(flagBox)->text(), QStringLiteral("1"));  // loaded with the data
    QCOMPARE(e->box(sim::kCountBox)->text(), QString::fromStdString(w.texts[sim::kCountBox]));

    // "模拟计算": Form5 with the stored run parameters; nothing runs yet.
    Click(e, ui::kSimulateButton);
    shell::ShellScreen* list = program_->screen(ui::kListRun);
    QVERIFY(list && list->isVisible());
    QVERIFY(!e->isVisible());
    QCOMPARE(ui::ListItems(list), Items(w.program->listStartUp()));
    auto* steps = list->findChild<QLineEdit*>(QStringLiteral("Text2_%1").arg(sim::kCountBox));
    QVERIFY(steps);
    QCOMPARE(steps->text(), QString::fromStdString(w.texts[sim::kCountBox]));
    QCOMPARE(source_->drawsMade(), 0);

    // First run: every step of the example, as the list run gives it.
    Click(list, w.startButton);
    const auto first = expectedListRun(w, w.texts[sim::kCountBox], 0);
    QCOMPARE(ui::ListItems(list), first.first);
    QCOMPARE(TotalsText(list), first.second);
    ExpectHeadingOverTheList(list, *w.program);
    const int drawsOfFirst = source_->drawsMade();

    // Second run, shorter: the list holds only its rows; the draws go on from the first.
    Type(steps, QStringLiteral("2"));
    Click(list, w.startButton);
    const int warmUp = w.program->layout().warmUpRounds * sim::kWarmUpDraws;
    const auto second = expectedListRun(w, "2", drawsOfFirst % static_cast<int>(w.draws.size()));
    QCOMPARE(ui::ListItems(list).size(), 3);
    QCOMPARE(ui::ListItems(list), second.first);
    QCOMPARE(source_->drawsMade(), drawsOfFirst + warmUp + 2);
    QVERIFY(recorded_.printed.empty());  // Form5 prints nothing

    // A refused count is said beside its box; the second run's rows and totals stay.
    limitcheck::ExpectPressRefusedBesideItsBox(
        list, w.startButton, steps, QStringLiteral("0"),
        QStringLiteral("模拟次数必须是 1 到 200 的整数（输入的是“0”）"),
        [&] { return Shown(list); });
    QCOMPARE(ui::ListItems(list), second.first);
    QCOMPARE(source_->drawsMade(), drawsOfFirst + warmUp + 2);

    // "返回" goes back to the entry screen; the program goes on.
    Click(list, ui::kListBack);
    QVERIFY(e->isVisible());
    QVERIFY(!list->isVisible());
    QCOMPARE(exits_, 0);

    // "存盘计算": the printed run of the stored data, with its printer copy (flag 1).
    source_ = nullptr;
    Click(e, ui::kSaveButton);
    shell::ResultsScreen* r = program_->resultsScreen(ui::kPrintedRun);
    QVERIFY(r && r->isVisible());
    QVERIFY2(r->reportText().startsWith(QStringLiteral("模拟过程:")), qPrintable(r->reportText()));
    QVERIFY(r->reportText().contains(QStringLiteral("模拟结果统计:")));
    QCOMPARE(recorded_.printed.size(), size_t{1});
    QVERIFY(EndsWithEndDoc(recorded_.printed.front()));
    const QString status = readingtest::PrintStatusProblem(r);
    QVERIFY2(status.isEmpty(), qPrintable(status));
    // "退出" stands above the run, never over its lines.
    auto* exit = r->findChild<QWidget*>(ui::kResultsExit);
    auto* run = r->findChild<platform::ReportView*>();
    QVERIFY(exit && run);
    QVERIFY(!QRect(exit->mapTo(r, QPoint(0, 0)), exit->size())
                 .intersects(QRect(run->mapTo(r, QPoint(0, 0)), run->size())));
    QCOMPARE(read(5, 1)[0], std::string("1"));  // the modify-save kept the flag
    Click(r, ui::kResultsExit);
    QCOMPARE(exits_, 1);
  }

  // Percentages of the first table that add up to less than 100: the printed run's warning,
  // beside the table, stands whole in the window (wrapped), at both screen sizes.
  void percentWarningStandsWholeInTheWindow(const Walked& w) {
    for (const QSize screen : {QSize(1280, 800), QSize(1024, 768)}) {
      startWith(w);
      platform::SetAvailableScreenSizeForTesting(screen);
      std::vector<std::string> texts = w.texts;
      const int percent = w.program->layout().first.percentBox(1);
      texts[static_cast<size_t>(percent)] =
          core::NumberTextInteger(std::stoi(texts[static_cast<size_t>(percent)]) - 5);
      storeRecords(5, sim::SimulationRecords(w.program->layout(), texts));
      shell::EntryScreen* e = openEntry({});
      QVERIFY(e);
      shell::ResultsScreen* r = solve(e);
      QVERIFY(r && r->isVisible());
      QCoreApplication::processEvents();
      QVERIFY2(r->reportText().contains(QStringLiteral("的概率合计为")),
               qPrintable(r->reportText()));
      const QStringList problems = readingtest::ReportRoomProblems(r);
      platform::SetAvailableScreenSizeForTesting(std::nullopt);
      QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
      stop();
    }
  }

  void printedRunMatchesTheReportOfTheFile(const Walked& w) {
    startWith(w);
    storeExample(w, "0");
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r && r->isVisible());
    core::ScriptedRandomSource fresh(w.draws);
    const core::ResultsOutput expected =
        sim::PrintedRunResults(*w.program, *program_->slotFile(), fresh);
    QCOMPARE(r->reportText(), QString::fromStdString(core::ReportToText(expected.screen)));
    QVERIFY(recorded_.printed.empty());
  }

  // A box beyond its limit is refused on the entry screen by either button, by its label,
  // beside the box, with the cursor in it: nothing is saved, nothing runs, the text stays.
  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved(const Walked& w,
                                                    const std::vector<Refusal>& refusals) {
    startWith(w);
    storeExample(w, "0");
    std::vector<core::Record> before;
    for (int n = 1; n <= sim::kLastStoredRecord; ++n) before.push_back(read(5, n));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    const int flagBox = w.program->layout().printFlagBox;
    for (const QString& button : {ui::kSimulateButton, ui::kSaveButton}) {
      for (const Refusal& refusal : refusals) {
        Type(e->box(flagBox), QStringLiteral("1"));  // a change that must not be saved
        Type(e->box(refusal.box), refusal.typed);
        Click(e, button);
        QVERIFY(e->isVisible());
        QVERIFY(!program_->screen(ui::kListRun)->isVisible());
        QVERIFY(!program_->resultsScreen(ui::kPrintedRun)->isVisible());
        QLabel* said = e->limitMessage();
        QVERIFY(said && said->isVisible());
        QCOMPARE(said->text(), refusal.message);
        QCOMPARE(e->box(refusal.box)->text(), refusal.typed);
        QCOMPARE(e->focusWidget(), static_cast<QWidget*>(e->box(refusal.box)));
        for (int n = 1; n <= sim::kLastStoredRecord; ++n) QCOMPARE(read(5, n), before[n - 1]);
        QCOMPARE(source_->drawsMade(), 0);
        Type(e->box(refusal.box), QString::fromStdString(w.texts[refusal.box]));
      }
    }
  }

  // Every declared limit, walked on the shipped example through "存盘计算".
  void declaredLimitsWalked(const Walked& w) {
    startWith(w);
    storeExample(w, "0");
    shell::EntryScreen* e = openEntry({});
    const auto pages =
        w.name == QStringLiteral("QUEUESIM") ? sim::QueuesimPages() : sim::StocksimPages();
    QVERIFY(limitcheck::WalkDeclaredLimits(e, ui::kSaveButton, slotPath(5), pages) > 0);
  }

  // The same fault in the slot file is refused on both results pages in the entry screen's
  // words; the printed run, shown on such a file, leads back to the entry screen by "返回".
  void aFaultInTheFileIsNamedInRed(const Walked& w) {
    startWith(w);
    storeExample(w, "1", "0");
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    Click(e, ui::kSaveButton);
    QVERIFY(e->limitMessage() && e->limitMessage()->isVisible());
    const QString said = e->limitMessage()->text();
    QCOMPARE(said, QStringLiteral("模拟次数必须是 1 到 200 的整数（输入的是“0”）"));
    core::SlotError error;
    auto file = core::SlotFile::Open(slotPath(5).toStdString(), &error, core::SlotAccess::kRead);
    QVERIFY(file);
    const auto pages =
        w.name == QStringLiteral("QUEUESIM") ? sim::QueuesimPages() : sim::StocksimPages();
    QCOMPARE(pages.size(), size_t{2});
    for (const core::ResultsPage& page : pages) {
      const std::vector<std::string> red = slot_test::RedLines(page.compute(*file).screen);
      QCOMPARE(red.size(), size_t{1});
      QCOMPARE(QString::fromStdString(red[0]), said);
    }
    file.reset();
    e->solve(ui::kPrintedRun);  // as a file written elsewhere would reach it
    shell::ResultsScreen* r = program_->resultsScreen(ui::kPrintedRun);
    QVERIFY(r && r->isVisible());
    expectOneRedLineNaming(r, said);
    Click(r, ui::kResultsBack);
    QVERIFY(e->isVisible());
    QVERIFY(!r->isVisible());
    QCOMPARE(e->box(sim::kCountBox)->text(), QStringLiteral("0"));
    QCOMPARE(exits_, 0);
  }

  // "调用磁盘数据" runs the list on the file and saves nothing: a stored box beyond its limit is
  // refused on Form5 as the file's, though the student typed a good value over it on the entry
  // screen; the run parameters of Form5 are its own boxes, refused as typed.
  void listRunInLoadModeSaysWhereEachTextCameFrom(const Walked& w, const Refusal& stored) {
    startWith(w);
    std::vector<std::string> texts = w.texts;
    texts[static_cast<size_t>(stored.box)] = stored.typed.toStdString();
    storeRecords(5, sim::SimulationRecords(w.program->layout(), texts));
    const std::vector<int> parameters = sim::ListParameterBoxes(*w.program);
    QVERIFY(std::find(parameters.begin(), parameters.end(), stored.box) == parameters.end());
    shell::EntryScreen* e = openEntry({2});
    QVERIFY(e);
    Type(e->box(stored.box), QString::fromStdString(w.texts[static_cast<size_t>(stored.box)]));
    Click(e, ui::kSimulateButton);
    shell::ShellScreen* list = program_->screen(ui::kListRun);
    QVERIFY(list && list->isVisible());
    Click(list, w.startButton);
    // The box is not on Form5: the note stands in free room, over no control.
    QLabel* note = limitcheck::RefusalNote(list);
    QVERIFY(note && note->isVisible());
    QCOMPARE(note->text(), stored.message);
    const QStringList covered = limitcheck::NoteCoverProblems(list, note);
    QVERIFY2(covered.isEmpty(), qPrintable(covered.join(QLatin1Char('\n'))));
    QCOMPARE(ui::ListItems(list), Items(w.program->listStartUp()));
    QCOMPARE(RedTotals(list), std::vector<std::string>{});
    // The file's fault mended, a count typed on Form5 beyond its limit is the student's.
    storeExample(w, "0");
    Click(list, ui::kListBack);
    Click(e, ui::kSimulateButton);
    auto* steps = list->findChild<QLineEdit*>(QStringLiteral("Text2_%1").arg(sim::kCountBox));
    QVERIFY(steps);
    QVERIFY(!note->isVisible());  // Form5 opens anew, without the refusal of the run before
    limitcheck::ExpectPressRefusedBesideItsBox(
        list, w.startButton, steps, QStringLiteral("0"),
        QStringLiteral("模拟次数必须是 1 到 200 的整数（输入的是“0”）"),
        [&] { return Shown(list); });
  }

  // A run parameter beyond its limit on Form5 is refused beside its box, framed, with the
  // cursor in it, at both screen sizes; nothing is drawn, and the list and totals of the last
  // good run stay.
  void listRunRefusedBesideItsBox(const Walked& w, const std::vector<Refusal>& refusals) {
    startWith(w);
    onBothScreens([&] {
      storeExample(w, "0");
      shell::EntryScreen* e = openEntry({});
      QVERIFY(e);
      Click(e, ui::kSimulateButton);
      shell::ShellScreen* list = program_->screen(ui::kListRun);
      QVERIFY(list && list->isVisible());
      Click(list, w.startButton);
      const QStringList run = ui::ListItems(list);
      QCOMPARE(run.size(), std::stoi(w.texts[sim::kCountBox]) + 1);
      const int draws = source_->drawsMade();
      for (const Refusal& refusal : refusals) {
        auto* box = list->findChild<QLineEdit*>(QStringLiteral("Text2_%1").arg(refusal.box));
        const QString good = box ? box->text() : QString();
        limitcheck::ExpectPressRefusedBesideItsBox(list, w.startButton, box, refusal.typed,
                                                   refusal.message, [&] { return Shown(list); });
        if (QTest::currentTestFailed()) break;
        // The screen reads cleanly with the note on it.
        Click(list, w.startButton);
        const QStringList problems = layouttest::TextProblems(list);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QCOMPARE(ui::ListItems(list), run);
        QCOMPARE(source_->drawsMade(), draws);
        Type(box, good);
      }
    });
  }

  // Form5 shown again from "模拟计算" opens empty, as at its first showing: the list's start-up
  // lines and no totals, never the rows of a run without their totals.
  void listScreenOpensWithoutAnOldRun(const Walked& w) {
    startWith(w);
    storeExample(w, "0");
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    Click(e, ui::kSimulateButton);
    shell::ShellScreen* list = program_->screen(ui::kListRun);
    QVERIFY(list);
    const QString empty = Shown(list);
    QCOMPARE(ui::ListItems(list), Items(w.program->listStartUp()));
    Click(list, w.startButton);
    Click(list, w.startButton);
    QVERIFY(Shown(list) != empty);
    Click(list, ui::kListBack);
    Click(e, ui::kSimulateButton);
    QVERIFY(list->isVisible());
    QCOMPARE(Shown(list), empty);
    // The same after a refusal: no note of it stands on the screen opened anew.
    auto* steps = list->findChild<QLineEdit*>(QStringLiteral("Text2_%1").arg(sim::kCountBox));
    Click(list, w.startButton);
    Type(steps, QStringLiteral("201"));
    Click(list, w.startButton);
    Click(list, ui::kListBack);
    Click(e, ui::kSimulateButton);
    QCOMPARE(Shown(list), empty);
    QLabel* note = limitcheck::RefusalNote(list);
    QVERIFY(!note || !note->isVisible());
    QVERIFY(!limitcheck::MarkedAsRefused(steps));
  }

  void screensFit(const Walked& w) {
    startWith(w);
    storeExample(w, "0");
    const QStringList problems = layouttest::ProgramLayoutProblems(*program_);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }

  void screenshots(const Walked& w) {
    const QByteArray dirName = qgetenv("ORC_SCREENSHOT_DIR");
    if (dirName.isEmpty()) QSKIP("set ORC_SCREENSHOT_DIR to save the screens");
    QDir out(QString::fromLocal8Bit(dirName));
    QVERIFY(out.mkpath("."));
    startWith(w);
    storeExample(w, "0");
    program_->show(ui::kMainScreen);
    QVERIFY(program_->form(ui::kMainScreen)->grab().save(out.filePath(w.name + "_Form1.png")));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e->grab().save(out.filePath(w.name + "_Form3.png")));
    Click(e, ui::kSimulateButton);
    shell::ShellScreen* list = program_->screen(ui::kListRun);
    Click(list, w.startButton);
    QVERIFY(list->grab().save(out.filePath(w.name + "_Form5.png")));
    Click(list, ui::kListBack);
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r->grab().save(out.filePath(w.name + "_Form4.png")));
  }

 private slots:
  void cleanup() { stop(); }

  void queueWalk() { walk(Queue()); }
  void stockWalk() { walk(Stock()); }
  void queuePrintedRun() { printedRunMatchesTheReportOfTheFile(Queue()); }
  void queuePercentWarningStandsWhole() { percentWarningStandsWholeInTheWindow(Queue()); }
  void stockPercentWarningStandsWhole() { percentWarningStandsWholeInTheWindow(Stock()); }
  void stockPrintedRun() { printedRunMatchesTheReportOfTheFile(Stock()); }
  void queueFaultRefusedBesideItsBox() {
    aFaultIsRefusedBesideItsBoxAndNothingIsSaved(
        Queue(),
        {{sim::kCountBox, QStringLiteral("0"),
          QStringLiteral("模拟次数必须是 1 到 200 的整数（输入的是“0”）")},
         {2, QStringLiteral("x"),
          QStringLiteral("第1组到达间隔必须是 0 到 1000000 的整数（输入的是“x”）")},
         {32, QStringLiteral("1E300"),
          QStringLiteral("第2组服务时间的概率必须是 0 到 100 之间的数（输入的是“1E300”）")}});
  }
  void stockFaultRefusedBesideItsBox() {
    aFaultIsRefusedBesideItsBoxAndNothingIsSaved(
        Stock(), {{26, QStringLiteral("13"),
                   QStringLiteral("交货时间概率分布表的组数必须是 1 到 12 的整数（输入的是“13”）")},
                  {53, QStringLiteral("-5"),
                   QStringLiteral("订货批量必须是 0 到 1000000 之间的数（输入的是“-5”）")}});
  }
  void queueListRunInLoadMode() {
    listRunInLoadModeSaysWhereEachTextCameFrom(
        Queue(), {2, QStringLiteral("x"),
                  QStringLiteral("第1组到达间隔必须是 0 到 1000000 的整数（数据文件中存的是“x”；"
                                 "“调用磁盘数据”方式不保存修改）")});
  }
  void stockListRunInLoadMode() {
    listRunInLoadModeSaysWhereEachTextCameFrom(
        Stock(), {26, QStringLiteral("13"),
                  QStringLiteral("交货时间概率分布表的组数必须是 1 到 12 的整数（数据文件中存的是"
                                 "“13”；“调用磁盘数据”方式不保存修改）")});
  }
  void queueListRunRefusedBesideItsBox() {
    listRunRefusedBesideItsBox(Queue(),
                               {{sim::kCountBox, QStringLiteral("201"),
                                 QStringLiteral("模拟次数必须是 1 到 200 的整数（输入的是“201”）")},
                                {sim::kCountBox, QStringLiteral("x"),
                                 QStringLiteral("模拟次数必须是 1 到 200 的整数（输入的是“x”）")}});
  }
  void stockListRunRefusedBesideItsBox() {
    listRunRefusedBesideItsBox(
        Stock(), {{sim::kCountBox, QStringLiteral("201"),
                   QStringLiteral("模拟次数必须是 1 到 200 的整数（输入的是“201”）")},
                  {52, QStringLiteral("abc"),
                   QStringLiteral("安全库存量必须是 0 到 1000000 之间的数（输入的是“abc”）")},
                  {53, QStringLiteral("-5"),
                   QStringLiteral("订货批量必须是 0 到 1000000 之间的数（输入的是“-5”）")}});
  }
  void queueListScreenOpensWithoutAnOldRun() { listScreenOpensWithoutAnOldRun(Queue()); }
  void stockListScreenOpensWithoutAnOldRun() { listScreenOpensWithoutAnOldRun(Stock()); }
  void queueLimitsWalked() { declaredLimitsWalked(Queue()); }
  void stockLimitsWalked() { declaredLimitsWalked(Stock()); }
  void queueFaultInTheFile() { aFaultInTheFileIsNamedInRed(Queue()); }
  void stockFaultInTheFile() { aFaultInTheFileIsNamedInRed(Stock()); }
  void queueScreensFit() { screensFit(Queue()); }
  void stockScreensFit() { screensFit(Stock()); }
  void queueScreenshots() { screenshots(Queue()); }
  void stockScreenshots() { screenshots(Stock()); }
};

ORC_QTEST_REGISTER(SimulationScreensTest)
#include "simulation_screens_qtest.moc"
