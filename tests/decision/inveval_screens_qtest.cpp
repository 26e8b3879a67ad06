// INVEVAL walked through its screens under the offscreen platform: two appraisals in one run
// from two slots, the boxes beside the report, each data screen writing only its own file
// whatever screen was shown in between, the ratio screen (ratios, dashes for zero divisors,
// a refused row count said beside its box, stored boxes kept on loading, "存盘退出" in every
// mode), a fault refused beside its box on the investment screen and in the same words on
// the results page, the way back from a refused result, the worked-examples screen, and the
// pictures (the main screen's two, each ratio's figure just above its own bar, the rate
// search's flow chart, the ratio formulas and chain).
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <algorithm>

#include "core/slot_file.h"
#include "decision/inveval/inveval_pictures.h"
#include "decision/inveval/inveval_screens.h"
#include "decision/inveval_examples.h"
#include "decision/inveval_results.h"
#include "platform/colors.h"
#include "platform/drawn_picture.h"
#include "platform/fonts.h"
#include "platform/report_canvas.h"
#include "support/flow_chart_check.h"
#include "support/limit_refusal_check.h"
#include "support/limit_walk.h"
#include "support/picture_check.h"
#include "support/qtest_registry.h"
#include "support/screens_test_support.h"

using namespace screenstest;
namespace ui = decision::inveval_ui;

class InvevalScreensTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

  // Ticks `ticks` on the main screen (after clearing every tick) and presses `button`.
  void choose(std::initializer_list<int> ticks, const QString& button) {
    shell::MainScreen* main = program_->mainScreen(ui::kMainScreen);
    program_->show(ui::kMainScreen);
    for (int k = 1; k <= 8; ++k) Tick(main, k, Qt::Unchecked);
    for (int k : ticks) Tick(main, k);
    Click(main, button);
  }

  shell::EntryScreen* investScreen() { return program_->entryScreen(ui::kInvestScreen); }
  shell::EntryScreen* ratioScreen() { return program_->entryScreen(ui::kRatioScreen); }

  QString resultBox(const QString& name) {
    return program_->resultsScreen(ui::kResultsScreen)->findChild<QLineEdit*>(name)->text();
  }

  void storeInvestment(int slot, const decision::InvestExample& e) {
    storeFile(QStringLiteral("LSE%1.dat").arg(slot),
              decision::InvevalRecords(decision::InvestExampleInput(e).cells));
  }

 private slots:
  void init() { start({QStringLiteral("INVEVAL"), QStringLiteral("LSE"), ui::AddInvevalScreens}); }
  void cleanup() { stop(); }

  void twoAppraisalsInOneRunUseTheNewlyChosenFile() {
    storeInvestment(1, decision::InvestExamples().at(0));
    storeInvestment(2, decision::InvestExamples().at(1));
    choose({2, 4}, ui::kInvestButton);
    QVERIFY(investScreen()->isVisible());
    QCOMPARE(investScreen()->box(1)->text(), QStringLiteral("16"));
    Click(investScreen(), ui::kSolveButton);
    shell::ResultsScreen* r = program_->resultsScreen(ui::kResultsScreen);
    QVERIFY(r->isVisible());
    QVERIFY2(r->reportText().contains(QStringLiteral("项目运营年数: 16")),
             qPrintable(r->reportText()));
    QCOMPARE(resultBox("Text2"), QStringLiteral("   21.9 %"));
    QCOMPARE(resultBox("Text4"), QStringLiteral("   6.0"));
    QCOMPARE(resultBox("Text6"), QStringLiteral("   15.14 %"));
    QCOMPARE(resultBox("Text3"), QStringLiteral("5.0 %"));
    // "退出" on the results goes back to the main screen; the second appraisal from slot 2.
    Click(r, ui::kResultsBackButton);
    QVERIFY(program_->form(ui::kMainScreen)->isVisible() && !r->isVisible());
    choose({2, 5}, ui::kInvestButton);
    QCOMPARE(investScreen()->box(1)->text(), QStringLiteral("3"));
    Click(investScreen(), ui::kSolveButton);
    QVERIFY(r->isVisible());
    QVERIFY(r->reportText().contains(QStringLiteral("项目运营年数: 3")));
    QVERIFY(!r->reportText().contains(QStringLiteral("项目运营年数: 16")));
    QCOMPARE(resultBox("Text2"), QStringLiteral("   13.0 %"));
    QCOMPARE(resultBox("Text4"), QStringLiteral("   3.0"));
    QCOMPARE(r->reportText(), QString::fromStdString(core::ReportToText(
                                  decision::InvestResults(*program_->slotFile()).screen)));
    QCOMPARE(exits_, 0);
  }

  void eachDataScreenWritesOnlyItsOwnFile() {
    choose({4}, ui::kInvestButton);  // modify, slot 1
    shell::EntryScreen* invest = investScreen();
    const decision::InvestInput input =
        decision::InvestExampleInput(decision::InvestExamples().at(1));
    for (int k : {1, 2, 4, 5, 43, 99, 100})
      Type(invest->box(k), QString::fromStdString(input.cells[k]));
    // Through the examples screen to the ratio screen (which opens JJXY1) and back.
    Click(invest, ui::kInvestExamplesButton);
    Click(program_->screen(ui::kExamplesScreen), ui::kBackToRatioButton);
    QVERIFY(ratioScreen()->isVisible());
    Click(ratioScreen(), ui::kRatioExamplesButton);
    Click(program_->screen(ui::kExamplesScreen), ui::kBackToInvestButton);
    QVERIFY(invest->isVisible());
    Click(invest, ui::kSolveButton);
    QCOMPARE(resultBox("Text2"), QStringLiteral("   13.0 %"));
    QCOMPARE(readFile(QStringLiteral("LSE1.dat"), 2),
             (core::Record{"3", "1000", "", "600", "600"}));
    QCOMPARE(readFile(QStringLiteral("JJXY1.dat"), 2), (core::Record{"", "", "", "", ""}));
    QCOMPARE(QFileInfo(filePath(QStringLiteral("JJXY1.dat"))).size(), 0);
  }

  void ratiosComputedIntoThePinkBoxes() {
    choose({1}, ui::kRatioButton);
    shell::EntryScreen* e = ratioScreen();
    QVERIFY(e && e->isVisible());
    QCOMPARE(e->box(43)->text(), QStringLiteral("  "));
    const std::vector<std::string> cells =
        decision::RatioCells("2", "",
                             {{"2020", "100", "1000", "600", "1000", "400", "800"},
                              {"2021", "10", "0", "5", "0", "", "8"}});
    for (int k = 1; k <= 18; ++k) Type(e->box(k), QString::fromStdString(cells[k]));
    Click(e, ui::kComputeButton);
    QCOMPARE(e->box(43)->text(), QStringLiteral("2020"));
    const QStringList first = {"0.25", "2.5", "0.6", "0.125", "0.1", "1.25"};
    for (int k = 0; k < 6; ++k) QCOMPARE(e->box(44 + k)->text(), first[k]);
    const QStringList second = {"—", "—", "—", "1.25", "—", "0."};
    for (int k = 0; k < 6; ++k) QCOMPARE(e->box(52 + k)->text(), second[k]);
    QCOMPARE(e->box(59)->text(), QString());  // row 3 is not computed
    QVERIFY(e->findChild<QLabel*>(ui::kRatioMessage)->text().isEmpty());
    // The screen shows what its results page gives on the same figures.
    storeFile(QStringLiteral("typed.dat"), decision::InvevalRecords(cells));
    expectScreenShowsPage(e, decision::InvevalPages(), "Form2", QStringLiteral("typed.dat"));
    // One year: the second row's figures of the press before go.
    Type(e->box(1), QStringLiteral("1"));
    Click(e, ui::kComputeButton);
    QCOMPARE(e->box(43)->text(), QStringLiteral("2020"));
    for (int k = 51; k <= 57; ++k) QCOMPARE(e->box(k)->text(), QString());
    // A row count outside 1..5 is said in red beside its box and on the message line; nothing
    // is computed, and the ratios of the last good press stay in the pink boxes.
    QStringList ratios;
    for (int k = 43; k <= 82; ++k) ratios << e->box(k)->text();
    Type(e->box(1), QStringLiteral("6"));
    Click(e, ui::kComputeButton);
    const QString said = QStringLiteral("统计年数必须是 1 到 5 的整数（输入的是“6”）");
    QCOMPARE(e->findChild<QLabel*>(ui::kRatioMessage)->text(), said);
    QVERIFY(e->limitMessage() && e->limitMessage()->isVisible());
    QCOMPARE(e->limitMessage()->text(), said);
    QCOMPARE(e->focusWidget(), static_cast<QWidget*>(e->box(1)));
    const QStringList problems = limitcheck::RefusalNoteProblems(e, e->box(1));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    for (int k = 43; k <= 82; ++k) QCOMPARE(e->box(k)->text(), ratios[k - 43]);
    QCOMPARE(e->box(43)->text(), QStringLiteral("2020"));
    std::vector<std::string> refused = cells;
    refused[decision::kRatioCountBox] = "6";
    storeFile(QStringLiteral("typed.dat"), decision::InvevalRecords(refused));
    expectScreenShowsPage(e, decision::InvevalPages(), "Form2", QStringLiteral("typed.dat"));
    // Mending the box takes the refusal off the message line as well as beside the box.
    QVERIFY(!e->findChild<QLabel*>(ui::kRatioMessage)->text().isEmpty());
    Type(e->box(1), QStringLiteral("2"));
    QVERIFY(e->findChild<QLabel*>(ui::kRatioMessage)->text().isEmpty());
    QVERIFY(!e->limitMessage()->isVisible());
  }

  void loadingBlanksOnlyTheResultBoxesAndSaveExitsInEveryMode() {
    std::vector<std::string> cells = decision::RatioExampleCells();
    for (int k = 43; k <= 90; ++k) cells[k] = "old" + std::to_string(k);
    storeFile(QStringLiteral("JJXY5.dat"), decision::InvevalRecords(cells));
    choose({}, ui::kRatioButton);  // modify, slot 5
    shell::EntryScreen* e = ratioScreen();
    QCOMPARE(e->box(3)->text(), QStringLiteral("2001"));
    QCOMPARE(e->box(50)->text(), QStringLiteral("  "));
    QCOMPARE(e->box(82)->text(), QStringLiteral("  "));
    QCOMPARE(e->box(83)->text(), QStringLiteral("old83"));
    QCOMPARE(e->box(90)->text(), QStringLiteral("old90"));
    Click(e, ui::kComputeButton);
    expectScreenShowsPage(e, decision::InvevalPages(), "Form2", QStringLiteral("JJXY5.dat"));
    Click(e, ui::kSaveExitButton);
    QCOMPARE(exits_, 1);
    QVERIFY(recorded_.messages.isEmpty());
    QCOMPARE(readFile(QStringLiteral("JJXY5.dat"), 10)[2], std::string("2001"));  // box 43
    QCOMPARE(readFile(QStringLiteral("JJXY5.dat"), 18)[2], std::string("old83"));
  }

  void saveExitInLoadModeSaysItDoesNotSave() {
    storeFile(QStringLiteral("JJXY3.dat"), decision::InvevalRecords(decision::RatioExampleCells()));
    choose({2, 6}, ui::kRatioButton);
    shell::EntryScreen* e = ratioScreen();
    Type(e->box(3), QStringLiteral("1999"));
    Click(e, ui::kSaveExitButton);
    QCOMPARE(recorded_.messages, QStringList{ui::kNoSaveInLoadMode});
    QCOMPARE(exits_, 1);
    QCOMPARE(readFile(QStringLiteral("JJXY3.dat"), 2)[2], std::string("2001"));
  }

  // Every declared limit, walked on the shipped example.
  void everyDeclaredLimitGivesOneVerdict() {
    storeInvestment(5, decision::InvestExamples().at(1));
    choose({}, ui::kInvestButton);
    shell::EntryScreen* e = investScreen();
    QVERIFY(limitcheck::WalkDeclaredLimits(e, ui::kSolveButton, slotPath(5),
                                           {decision::InvevalPages().front()}) > 0);
  }

  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("tolerance") << decision::kInvestToleranceBox << QStringLiteral(" ")
                               << QStringLiteral("误差范围未填写");
    QTest::newRow("inflow")
        << decision::InflowBox(3) << QStringLiteral("6OO")
        << QStringLiteral("第3年净现金流入量必须是 -1E15 到 1E15 之间的数（输入的是“6OO”）");
    QTest::newRow("too large")
        << decision::OutflowBox(1) << QStringLiteral("1E300")
        << QStringLiteral("第1年净现金流出量必须是 -1E15 到 1E15 之间的数（输入的是“1E300”）");
  }
  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    storeInvestment(5, decision::InvestExamples().at(1));
    choose({}, ui::kInvestButton);
    shell::EntryScreen* e = investScreen();
    QVERIFY(e && e->isVisible());
    Type(e->box(decision::kInvestNameBox), QStringLiteral("新项目"));  // not saved either
    limitcheck::ExpectRefusedBesideItsBox(e, ui::kSolveButton,
                                          program_->existingForm(ui::kResultsScreen), slotPath(5),
                                          box, typed, message);
  }

  void aFaultInTheFileIsNamedInRed() {
    decision::InvestInput input = decision::InvestExampleInput(decision::InvestExamples().at(1));
    input.cells[decision::kInvestYearsBox] = "41";
    storeFile(QStringLiteral("LSE5.dat"), decision::InvevalRecords(input.cells));
    choose({}, ui::kInvestButton);
    shell::EntryScreen* e = investScreen();
    limitcheck::ExpectStoredFaultSaid(
        e, ui::kSolveButton, {decision::InvevalPages().front()}, slotPath(5),
        QStringLiteral("项目运行时间（年）必须是 1 到 40 的整数（输入的是“41”）"));
  }

  // An investment so small that the average rate of return lies beyond single precision
  // passes the limits: the results screen refuses it with its five boxes empty, and "返回"
  // leads back to the data as typed.
  void aRefusedResultLeadsBackToTheData() {
    storeInvestment(5, decision::InvestExamples().at(1));
    choose({}, ui::kInvestButton);
    Type(investScreen()->box(decision::kInvestAmountBox), QStringLiteral("1E-40"));
    Click(investScreen(), ui::kSolveButton);
    shell::ResultsScreen* r = program_->resultsScreen(ui::kResultsScreen);
    expectOneRedLineNaming(r, QStringLiteral("项目投资总额太小，平均报酬率超出单精度数的范围"));
    QCOMPARE(resultBox("Text1"), QString());
    Click(r, ui::kResultsReturnButton);
    QVERIFY(investScreen()->isVisible() && !r->isVisible());
    QCOMPARE(investScreen()->box(decision::kInvestAmountBox)->text(), QStringLiteral("1E-40"));
  }

  // Every picture of the three screens is drawn where it stands, on both screen sizes.
  void everyPictureIsDrawnOnItsScreen() {
    const struct {
      QString form;
      QStringList pictures;
    } screens[] = {
        {ui::kMainScreen, {ui::kRatioProgramPicture, ui::kInvestProgramPicture}},
        {ui::kInvestScreen, {ui::kRateSearchChart}},
        {ui::kRatioScreen, {ui::kRatioFormulas, ui::kRatioChain}},
    };
    for (const auto& screen : screens) {
      const QStringList problems =
          picturetest::PictureProblemsOnScreens(*program_, screen.form, screen.pictures);
      QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
  }

  // The main screen's ratio picture: each figure stands just above its own bar, centred on
  // it, whole inside its box and the picture, clear of every other figure and bar; black on
  // the paper, and at least 11 pixels high on both screen sizes.
  void ratioFiguresStandJustAboveTheirOwnBars() {
    const std::vector<ui::RatioBar> bars = ui::RatioBars();
    QCOMPARE(bars.size(), size_t(12));  // six ratios, two years
    const QFontMetricsF metrics(platform::FontFor(platform::kSong, ui::kRatioFigurePoints));
    const QRectF picture(QPointF(0, 0), ui::kRatioPictureSize);
    for (size_t i = 0; i < bars.size(); ++i) {
      const ui::RatioBar& b = bars[i];
      const QString at = QStringLiteral("figure %1 \"%2\"").arg(i).arg(b.text);
      QVERIFY2(b.figure.bottom() <= b.bar.top() && b.figure.bottom() >= b.bar.top() - 3,
               qPrintable(at + QStringLiteral(" does not stand just above its bar")));
      QVERIFY2(qAbs(b.figure.center().x() - b.bar.center().x()) < 0.01,
               qPrintable(at + QStringLiteral(" is not centred on its bar")));
      QVERIFY2(metrics.horizontalAdvance(b.text) <= b.figure.width() &&
                   metrics.height() <= b.figure.height() + 1,
               qPrintable(at + QStringLiteral(" is wider or taller than its box")));
      QVERIFY2(picture.contains(b.figure), qPrintable(at + QStringLiteral(" leaves the picture")));
      for (size_t j = 0; j < bars.size(); ++j) {
        if (j == i) continue;
        QVERIFY2(!b.figure.intersects(bars[j].figure) && !b.figure.intersects(bars[j].bar),
                 qPrintable(at + QStringLiteral(" runs into the bar or figure %1").arg(j)));
      }
    }
    QVERIFY(platform::ContrastRatio(ui::kRatioFigureInk, platform::kPicturePaper) >=
            platform::kTextContrast);
    const QStringList problems = picturetest::ProblemsOnScreens(
        *program_, ui::kMainScreen, [](platform::Form* main) -> QStringList {
          const auto* label = main->findChild<QLabel*>(ui::kRatioProgramPicture);
          if (!label) return {QStringLiteral("no ratio picture")};
          const double factor = std::min(label->width() / ui::kRatioPictureSize.width(),
                                         label->height() / ui::kRatioPictureSize.height());
          const double pixels = ui::kRatioFigurePoints * 96 / 72 * factor;
          if (pixels < 11) return {QStringLiteral("figures %1 pixels high").arg(pixels)};
          return {};
        });
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }

  // The panel "计算公式摘录": equity, then the six ratios as fractions with their lines, as
  // "参数计算" computes them; readable on a form drawn at 0.8 of its size.
  void ratioFormulasAreTheRatiosComputed() {
    const std::vector<platform::Formula> rows = ui::RatioFormulas();
    QStringList texts;
    for (const platform::Formula& row : rows) texts << platform::FormulaText(row);
    QCOMPARE(texts, (QStringList{QStringLiteral("所有者权益 = 资产总额－负债总额"),
                                 QStringLiteral("资产周转率 = (营业收入)/(平均资产总额)"),
                                 QStringLiteral("资产净利率 = (净利润)/(平均资产总额)"),
                                 QStringLiteral("业务净利率 = (净利润)/(业务收入)"),
                                 QStringLiteral("资产负债率 = (负债总额)/(资产总额)"),
                                 QStringLiteral("权益乘数 = (1)/(1-资产负债率)"),
                                 QStringLiteral("权益净利率 = (净利润)/(所有者权益)")}));
    program_->show(ui::kRatioScreen);
    const auto* picture = ratioScreen()->findChild<QLabel*>(ui::kRatioFormulas);
    QVERIFY(picture);
    QCOMPARE(picture->accessibleName(), texts.join(QLatin1Char('\n')));
    for (const double factor : {1.0, 0.8}) {
      platform::FormulaLayout layout;
      platform::DrawFormulaRows(rows, picture->size() * factor, {.points = 10.5 * factor}, &layout);
      QVERIFY(layout.fits);
      QVERIFY2(layout.points >= 8 * factor, qPrintable(QString::number(layout.points)));
    }
  }

  // The flow chart fits its place whole, at the screen's size and at 0.8 of it, and reads as
  // every flow chart of the suite must (boxes apart, labels clear of boxes and lines).
  void rateSearchChartFitsItsPlace() {
    program_->show(ui::kInvestScreen);
    const auto* chart = investScreen()->findChild<QLabel*>(ui::kRateSearchChart);
    QVERIFY(chart);
    for (const double factor : {1.0, 0.8}) {
      platform::FlowChartLayout layout;
      platform::DrawFlowChart(ui::RateSearchChart(), chart->size() * factor, &layout);
      QVERIFY(layout.fits);
      QVERIFY2(layout.points >= 7, qPrintable(QString::number(layout.points)));
      const QStringList problems =
          flowtest::ChartProblems(ui::RateSearchChart(), chart->size() * factor);
      QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
  }

  void examplesScreenShowsBothTables() {
    choose({1}, ui::kInvestButton);
    Click(investScreen(), ui::kInvestExamplesButton);
    shell::ShellScreen* examples = program_->screen(ui::kExamplesScreen);
    QVERIFY(examples->isVisible());
    auto* invest = examples->findChild<platform::ReportView*>(ui::kInvestExampleTable);
    auto* ratios = examples->findChild<platform::ReportView*>(ui::kRatioExampleTable);
    QVERIFY(invest && ratios);
    QVERIFY2(invest->canvas()->text().contains(QStringLiteral("(i=0.219)")),
             qPrintable(invest->canvas()->text()));
    // The net flows discounted at the rate found sum to the value within the tolerance.
    QVERIFY(invest->canvas()->text().contains(QStringLiteral("-4922.07")));
    QVERIFY(invest->canvas()->text().contains(QStringLiteral("11.23")));
    QVERIFY(ratios->canvas()->text().contains(QStringLiteral("2002  0.1949")));
  }

  // Set ORC_SCREENSHOT_DIR to save a picture of every screen.
  void screenshots() {
    const QByteArray dirName = qgetenv("ORC_SCREENSHOT_DIR");
    if (dirName.isEmpty()) QSKIP("set ORC_SCREENSHOT_DIR to save the screens");
    QDir out(QString::fromLocal8Bit(dirName));
    QVERIFY(out.mkpath("."));
    storeInvestment(5, decision::InvestExamples().front());
    storeFile(QStringLiteral("JJXY5.dat"), decision::InvevalRecords(decision::RatioExampleCells()));
    choose({}, ui::kInvestButton);
    QVERIFY(program_->form(ui::kMainScreen)->grab().save(out.filePath("INVEVAL_Form1.png")));
    QVERIFY(investScreen()->grab().save(out.filePath("INVEVAL_Form3.png")));
    Click(investScreen(), ui::kSolveButton);
    QVERIFY(program_->form(ui::kResultsScreen)->grab().save(out.filePath("INVEVAL_Form4.png")));
    choose({}, ui::kRatioButton);
    Click(ratioScreen(), ui::kComputeButton);
    QVERIFY(ratioScreen()->grab().save(out.filePath("INVEVAL_Form2.png")));
    Click(ratioScreen(), ui::kRatioExamplesButton);
    QVERIFY(program_->form(ui::kExamplesScreen)->grab().save(out.filePath("INVEVAL_Form6.png")));
  }

  void enterMovesToTheNextBox() {
    choose({1}, ui::kInvestButton);
    expectEnterMoves(investScreen(), {{1, 2}, {2, 3}, {42, 43}, {98, 99}, {99, 100}});
  }
};

ORC_QTEST_REGISTER(InvevalScreensTest)
#include "inveval_screens_qtest.moc"
