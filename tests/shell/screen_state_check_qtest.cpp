// The checks of a screen in a student's state (support/screen_state_check.h) find each fault
// they look for on a small program of the test's own, and pass the same screen without it: a
// text cut at the window's edge, a refusal's note over its box, another box, a button or a
// label, or away from its box where there is room beside it, a refused box without its red frame
// (and a note that takes the clicks of a box it covers), a chart's curve out of its frame, a text
// left of the report and one under a button, and a scroll bar whose thumb is drawn lighter than its
// groove or the other way round; a report text that does not stand out from its canvas.
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "core/report.h"
#include "platform/form.h"
#include "platform/program.h"
#include "shell/shell.h"
#include "support/limit_refusal_check.h"
#include "support/qtest_registry.h"
#include "support/screen_state_check.h"
#include "support/screens_test_support.h"

namespace {

const QString kEntryScreen = shell::kDefaultEntryScreen;
const QString kResultsScreen = QStringLiteral("Form4");
const QString kSolveButton = QStringLiteral("Command1");
const QString kOverButton = QStringLiteral("Command7");

// A report with a chart: two axes meeting at (200, 8000), a stretch of curve inside them and,
// when `faulty`, a stretch that runs up out of the chart and a text left of the report's edge.
core::Report ChartReport(bool faulty) {
  core::Report out;
  out.line("图表");
  out.drawLine(200, 8000, 9000, 8000).drawLine(200, 8000, 200, 4500);
  out.drawLine(1000, 7000, 2000, 6000, core::kBlack);
  out.drawCircle(3000, 6500, 60, core::kRed);
  if (faulty) {
    out.drawLine(3000, 5000, 3600, 3000, core::kBlack);
    out.setX(-900).setY(9000).line("左边");
  }
  return out;
}

// An entry screen of two boxes one above the other, the first taking 1 to 9 and named by a
// label on its left, and a results screen that draws the chart.
void AddScreens(shell::ShellProgram& p, bool faultyChart) {
  p.addMainScreen(shell::kFirstScreen, shell::StandardMainScreen("测试", {}, kEntryScreen));
  shell::EntryScreenSpec entry;
  entry.caption = "Form3";
  entry.stem = "T";
  entry.lastRecord = 2;
  entry.boxes = {shell::Box(1, 1200, 1200, 1200, 300, QString()),
                 shell::Box(2, 1200, 1560, 1200, 300, QString())};
  entry.labels = {
      shell::Label(QStringLiteral("Label1"), QStringLiteral("个数"), 120, 1200, 900, 300)};
  shell::ButtonSpec solve =
      shell::SolveButton(kSolveButton, QStringLiteral("存盘计算"), kResultsScreen, 6000, 1200);
  solve.limits = {{.box = 1,
                   .name = "数据个数",
                   .holds = core::BoxHolds::kWhole,
                   .lo = 1,
                   .hi = 9,
                   .width = core::WholeWidth::k16}};
  entry.buttons = {solve};
  p.addEntryScreen(kEntryScreen, entry);
  shell::ResultsScreenSpec results =
      shell::StandardResultsScreen("结果", [faultyChart](const core::SlotFile&) {
        core::ResultsOutput output;
        output.screen = ChartReport(faultyChart);
        return output;
      });
  // A button of the screen's own over the report's first line.
  if (faultyChart) {
    results.buttons.push_back(shell::CustomButton(
        kOverButton, QStringLiteral("按钮"), [](shell::ShellScreen&) { return true; }, 0, 0, 1200,
        400));
  }
  p.addResultsScreen(kResultsScreen, results);
}

// A form of 6000 x 3000 twips with a scroll area whose content is three times as wide.
std::unique_ptr<platform::Form> ScrollingForm(platform::Program& p) {
  auto form = std::make_unique<platform::Form>(p, QStringLiteral("Form1"));
  form->setSizeTwips(6000, 3000);
  auto* area = new QScrollArea(form.get());
  area->setObjectName(QStringLiteral("Area"));
  area->setGeometry(10, 10, 300, 150);
  auto* wide = new QWidget;
  wide->resize(900, 100);
  area->setWidget(wide);
  return form;
}

}  // namespace

class ScreenStateCheckTest : public QObject, public screenstest::ProgramScreensTest {
  Q_OBJECT

  void startProgram(bool faultyChart) {
    start({QStringLiteral("TEST"), QStringLiteral("T"),
           [faultyChart](shell::ShellProgram& p) { AddScreens(p, faultyChart); }});
  }

  shell::EntryScreen* refusedEntry() {
    program_->show(kEntryScreen);
    auto* entry = program_->entryScreen(kEntryScreen);
    shelltest::Type(entry->box(1), QStringLiteral("12"));
    shelltest::Click(entry, kSolveButton);
    return entry;
  }

  // The results screen of a solve the entry screen takes (nullptr when none shows).
  shell::ResultsScreen* solvedResults() {
    program_->show(kEntryScreen);
    shelltest::Type(program_->entryScreen(kEntryScreen)->box(1), QStringLiteral("3"));
    shelltest::Click(program_->entryScreen(kEntryScreen), kSolveButton);
    shell::ResultsScreen* results = program_->resultsScreen(kResultsScreen);
    return results && results->isVisible() ? results : nullptr;
  }

 private slots:
  void cleanup() { stop(); }

  void windowCheckFindsATextCutAtTheWindowsEdge() {
    QTemporaryDir dir;
    platform::Program program(QStringLiteral("TEST"), dir.path());
    program.addForm(QStringLiteral("Form1"), [](platform::Program& p) {
      auto form = std::make_unique<platform::Form>(p, QStringLiteral("Form1"));
      form->setSizeTwips(6000, 3000);
      form->addLabel(QStringLiteral("Inside"), QStringLiteral("数据"), 120, 120, 3000, 300);
      // A label as wide as its text, its right part beyond the window's edge.
      form->addLabel(QStringLiteral("Past"), QStringLiteral("注意：概率合计不是100%"), 4500, 900,
                     4500, 300);
      return form;
    });
    platform::Form* form = program.show(QStringLiteral("Form1"));
    QCoreApplication::processEvents();
    const QString problems = statecheck::WindowProblems(form).join(QLatin1Char('\n'));
    QVERIFY2(problems.contains(QStringLiteral("Past: \"注意：概率合计不是100%\" is cut off")),
             qPrintable(problems));
    QVERIFY2(!problems.contains(QStringLiteral("Inside")), qPrintable(problems));
  }

  void noteCheckFindsANoteOverAControlOrAwayFromItsBox() {
    startProgram(false);
    shell::EntryScreen* entry = refusedEntry();
    QLabel* note = entry->limitMessage();
    QVERIFY(note && note->isVisible());
    QLineEdit* box = entry->box(1);
    // What the note check finds with the note where it stands now, one finding a line.
    const auto found = [entry, box] {
      return limitcheck::RefusalNoteProblems(entry, box).join(QLatin1Char('\n'));
    };
    QCOMPARE(limitcheck::RefusalNoteProblems(entry, box), QStringList());
    // The refused box is framed in red until it is edited.
    QVERIFY(limitcheck::MarkedAsRefused(box));
    QVERIFY(!limitcheck::MarkedAsRefused(entry->box(2)));
    note->move(box->pos() + QPoint(4, 2));
    QVERIFY2(found().contains("covers its box"), qPrintable(found()));
    // Over the button on the box's row, over the label that names the box.
    QPushButton* solve = entry->findChild<QPushButton*>(kSolveButton);
    note->move(solve->pos());
    QVERIFY2(found().contains("covers " + kSolveButton), qPrintable(found()));
    QLabel* label = entry->findChild<QLabel*>(QStringLiteral("Label1"));
    note->move(label->x() - note->width() + 20, label->y());
    QVERIFY2(found().contains("covers Label1"), qPrintable(found()));
    note->move(box->x() + 300, box->y() + 200);
    QVERIFY2(found().contains("stands away from its box"), qPrintable(found()));
    // Under its box the note lies over the box below: it hides that box, and must at least
    // let the clicks through.
    note->move(box->x(), box->y() + box->height() + 2);
    QVERIFY2(found().contains("covers Text2_2"), qPrintable(found()));
    note->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    QVERIFY2(layouttest::CoverProblems(entry).join('\n').contains("Text2_2 is covered by"),
             qPrintable(layouttest::CoverProblems(entry).join('\n')));
    note->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    QCOMPARE(layouttest::CoverProblems(entry), QStringList());
  }

  void canvasCheckFindsACurveOutOfItsChartAndATextOffTheReportOrUnderAButton() {
    startProgram(true);
    shell::ResultsScreen* results = solvedResults();
    QVERIFY(results);
    const QString problems = statecheck::CanvasProblems(results).join(QLatin1Char('\n'));
    QVERIFY2(problems.contains(QStringLiteral("leaves the chart's frame")), qPrintable(problems));
    QVERIFY2(problems.contains(QStringLiteral("\"左边\" reaches past the left edge")),
             qPrintable(problems));
    QCOMPARE(problems.count(QStringLiteral("leaves the chart's frame")), 1);  // the one stretch
    const QString under = statecheck::ReportUnderControlsProblems(results).join('\n');
    QVERIFY2(under.contains(QStringLiteral("\"图表\" of the report lies under Command7")),
             qPrintable(under));

    cleanup();
    startProgram(false);
    results = solvedResults();
    QVERIFY(results);
    QCOMPARE(statecheck::CanvasProblems(results), QStringList());
    QCOMPARE(statecheck::ReportUnderControlsProblems(results), QStringList());
  }

  // The reading check measures each text of a report in the colour its canvas draws it in
  // against the canvas: a red refusal reads on the white canvas; on a canvas too dark for any
  // text the same report does not.
  void readingCheckMeasuresReportTextAgainstItsCanvas() {
    startProgram(false);
    shell::ResultsScreen* results = solvedResults();
    QVERIFY(results);
    core::ResultsOutput output;
    output.screen.line("结果").error("第1个数据必须是 1 到 9 的整数");
    results->showReport(std::move(output));
    QCOMPARE(readingtest::ReportProblems(results), QStringList());
    platform::Form::SetBackBgr(results->canvas(), 0x404040);
    const QString problems = readingtest::ReportProblems(results).join(QLatin1Char('\n'));
    QVERIFY2(problems.contains(QStringLiteral("\"结果\" in #000000 on #404040")),
             qPrintable(problems));
    QVERIFY2(problems.contains(QStringLiteral("\"第1个数据必须是 1 到 9 的整数\" in #000000")),
             qPrintable(problems));
  }

  void scrollBarCheckFindsAThumbLighterThanItsGrooveOrTheOtherWayRound() {
    QTemporaryDir dir;
    platform::Program program(QStringLiteral("TEST"), dir.path());
    program.addForm(QStringLiteral("Form1"), &ScrollingForm);
    platform::Form* form = program.show(QStringLiteral("Form1"));
    QCoreApplication::processEvents();
    auto* area = form->findChild<QScrollArea*>(QStringLiteral("Area"));
    QScrollBar* bar = area->horizontalScrollBar();
    QVERIFY(bar->isVisible());
    // A dark thumb on a light groove, as a student knows it.
    bar->setStyleSheet(QStringLiteral(
        "QScrollBar { background: #F0F0F0; } QScrollBar::handle { background: #A0A0A0; }"));
    QCoreApplication::processEvents();
    QVERIFY2(statecheck::ThumbStandOut(bar) >= statecheck::kThumbStandOut,
             qPrintable(QString::number(statecheck::ThumbStandOut(bar))));
    QCOMPARE(statecheck::ScrollBarProblems(form), QStringList());
    // A light thumb on a darker groove: the groove beside it reads as the thumb.
    bar->setStyleSheet(QStringLiteral(
        "QScrollBar { background: #C8C8C8; } QScrollBar::handle { background: #F8F8F8; }"));
    QCoreApplication::processEvents();
    QVERIFY2(statecheck::ScrollBarProblems(form).join('\n').contains("no darker than its groove"),
             qPrintable(statecheck::ScrollBarProblems(form).join('\n')));
    // Drawn the other way round: the thumb stands at the end while the view shows the start.
    bar->setStyleSheet(QString());
    bar->setInvertedAppearance(true);
    QVERIFY2(statecheck::ScrollBarProblems(form).join('\n').contains("the other way round"),
             qPrintable(statecheck::ScrollBarProblems(form).join('\n')));
  }
};

ORC_QTEST_REGISTER(ScreenStateCheckTest)
#include "screen_state_check_qtest.moc"
