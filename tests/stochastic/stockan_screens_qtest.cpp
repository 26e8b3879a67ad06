// STOCKAN walked through its screens under the offscreen platform: the safety-stock branch
// (entry, quick order, report, load mode with the stored print flag, a box beyond its limit
// refused before saving and the same fault in the file refused on the report), the
// deterministic branch (Form5's general model, model 1 on Form7 and back, models 2 and 3 on
// Form6, new data reaching the model screens), the single-period screen, and the help page.
// Each screen that computes into its boxes shows what its results page gives on its file; each
// formula picture stands beside its boxes and computes, read as arithmetic, what they show.
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cmath>
#include <map>

#include "core/slot_file.h"
#include "shell/control_names.h"
#include "stochastic/stockan/stockan_formulas.h"
#include "stochastic/stockan/stockan_screens.h"
#include "stochastic/stockan_examples.h"
#include "stochastic/stockan_results.h"
#include "support/form_layout_check.h"
#include "support/limit_refusal_check.h"
#include "support/limit_walk.h"
#include "support/picture_check.h"
#include "support/qtest_registry.h"
#include "support/screen_reading_check.h"
#include "support/screens_test_support.h"

using namespace screenstest;
namespace ui = stochastic::stockan_ui;
using stochastic::OrderModel;

namespace {

// The value of the right-hand side of a formula's text ("周期 t = √((2C3)/(C1R))") for
// the letters R, P, C1, C2, C3: sums, quotients, products by juxtaposition, brackets, roots.
class FormulaValue {
 public:
  FormulaValue(const QString& text, std::map<QString, double> letters)
      : text_(text.mid(text.lastIndexOf(QLatin1Char('=')) + 1).remove(QLatin1Char(' '))),
        letters_(std::move(letters)) {}

  double value() {
    const double v = sum();
    if (at_ != text_.size()) bad_ = true;
    return bad_ ? std::nan("") : v;
  }

 private:
  bool next(QChar c) {
    if (at_ < text_.size() && text_[at_] == c) return ++at_, true;
    return false;
  }
  double sum() {
    double v = product();
    for (;;) {
      if (next(QLatin1Char('+'))) {
        v += product();
      } else if (next(QLatin1Char('-')) || next(QChar(0x2212))) {
        v -= product();
      } else {
        return v;
      }
    }
  }
  double product() {
    double v = factor();
    for (;;) {
      if (next(QLatin1Char('/'))) {
        v /= factor();
      } else if (at_ < text_.size() && (text_[at_].isLetterOrNumber() || text_[at_] == '(')) {
        v *= factor();
      } else {
        return v;
      }
    }
  }
  double factor() {
    if (next(QLatin1Char('('))) {
      const double v = sum();
      if (!next(QLatin1Char(')'))) bad_ = true;
      return v;
    }
    if (next(QChar(0x221A))) return std::sqrt(factor());  // √
    if (at_ < text_.size() && text_[at_].isDigit()) {
      qsizetype end = at_;
      while (end < text_.size() && (text_[end].isDigit() || text_[end] == '.')) ++end;
      const double v = text_.mid(at_, end - at_).toDouble();
      at_ = end;
      return v;
    }
    // A letter, with the digit of its subscript.
    for (const auto& [name, v] : letters_) {
      if (text_.mid(at_).startsWith(name) &&
          !(name.size() == 1 && at_ + 1 < text_.size() && text_[at_ + 1].isDigit())) {
        at_ += name.size();
        return v;
      }
    }
    bad_ = true;
    at_ = text_.size();
    return 0;
  }

  QString text_;
  std::map<QString, double> letters_;
  qsizetype at_ = 0;
  bool bad_ = false;
};

}  // namespace

class StockanScreensTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

  // The screen a main-screen button leads to, after ticking `ticks`.
  shell::EntryScreen* open(const QString& button, const QString& screen,
                           std::initializer_list<int> ticks) {
    shell::MainScreen* main = program_->mainScreen(ui::kMainScreen);
    program_->show(ui::kMainScreen);
    for (int k : ticks) Tick(main, k);
    Click(main, button);
    shell::EntryScreen* entry = program_->entryScreen(screen);
    return entry && entry->isVisible() ? entry : nullptr;
  }

  static QString RefusalText(QWidget* screen, const char* name) {
    auto* label = screen->findChild<QLabel*>(QString::fromUtf8(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(name);
  }

  // The refusal is drawn whole: no text of the screen runs out of its control or over another.
  static void expectRefusalReadable(QWidget* screen) {
    const QStringList problems = layouttest::TextProblems(static_cast<platform::Form*>(screen));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }

  static QString BoxText(QWidget* screen, const QString& name) {
    auto* box = screen->findChild<QLineEdit*>(name);
    return box ? box->text() : QStringLiteral("<missing %1>").arg(name);
  }

  static void TypeCells(shell::EntryScreen* e, const std::vector<std::string>& cells) {
    for (size_t k = 1; k < cells.size(); ++k) {
      if (e->box(static_cast<int>(k)))
        Type(e->box(static_cast<int>(k)), QString::fromStdString(cells[k]));
    }
  }

  static const stochastic::SafetyExample& ThreeRows() {
    return stochastic::SafetyExamples().front();
  }

 private slots:
  void init() {
    start({QStringLiteral("STOCKAN"), QStringLiteral("STOCKAN"), ui::AddStockanScreens});
  }

  void cleanup() { stop(); }

  void safetyTypedQuickOrderAndReport() {
    shell::EntryScreen* e = open(ui::kSafetyButton, ui::kSafetyEntry, {1});
    QVERIFY(e);
    // Every row of both grids is offered and saved; nothing beyond box 100.
    QVERIFY(e->box(100) && !e->box(101) && !e->box(0));
    TypeCells(e, stochastic::SafetyExampleInput(ThreeRows()).cells);
    Click(e, ui::kQuickOrderButton);
    QCOMPARE(e->box(4)->text(), QStringLiteral("18.9736659610103"));
    QCOMPARE(e->box(5)->text(), QStringLiteral("189.736659610103"));
    Type(e->box(100), QStringLiteral("7"));
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r && r->isVisible());
    QVERIFY2(r->reportText().contains(QStringLiteral("安全库存量可取: 9")),
             qPrintable(r->reportText()));
    QCOMPARE(r->reportText(), QString::fromStdString(core::ReportToText(
                                  stochastic::SafetyResults(*program_->slotFile()).screen)));
    QCOMPARE(read(5, 1), (core::Record{" ", " ", " ", " ", " "}));
    QCOMPARE(read(5, 2),
             (core::Record{"3600", "50", "10", "18.9736659610103", "189.736659610103"}));
    expectScreenShowsPage(e, stochastic::StockanPages(), "Form3_Command3",
                          QStringLiteral("STOCKAN5.dat"));
    QCOMPARE(read(5, 21)[4], std::string("7"));
    QCOMPARE(QFileInfo(slotPath(5)).size(), 21 * 128);
    QVERIFY(recorded_.printed.empty());
  }

  void quickOrderRefusesAZeroUsage() {
    shell::EntryScreen* e = open(ui::kSafetyButton, ui::kSafetyEntry, {1});
    Type(e->box(1), QStringLiteral("3600"));
    Type(e->box(2), QStringLiteral("50"));
    Type(e->box(3), QStringLiteral("10"));
    Click(e, ui::kQuickOrderButton);
    QCOMPARE(e->box(4)->text(), QStringLiteral("18.9736659610103"));  // a figure, to see it go
    // Zero usage: the boxes empty, the reason whole in the red label beside them.
    Type(e->box(1), QStringLiteral("0"));
    Click(e, ui::kQuickOrderButton);
    QCOMPARE(e->box(4)->text(), QString());
    QCOMPARE(e->box(5)->text(), QString());
    QCOMPARE(RefusalText(e, stochastic::kRefusalLabel),
             QStringLiteral("全年耗用量必须是大于 0 且不大于 1000000000 的数（输入的是“0”）"));
    expectRefusalReadable(e);
    // A good press takes the reason away.
    Type(e->box(1), QStringLiteral("3600"));
    Click(e, ui::kQuickOrderButton);
    QCOMPARE(RefusalText(e, stochastic::kRefusalLabel), QString());
    QCOMPARE(e->box(4)->text(), QStringLiteral("18.9736659610103"));
  }

  // A number too large for the box is told the box's range, not that it is no number; the
  // refusal goes as soon as its box is corrected, and a report and "返回" do not bring it back.
  void quickOrderRefusalGoesWhenItsBoxIsCorrected() {
    shell::EntryScreen* e = open(ui::kSafetyButton, ui::kSafetyEntry, {1});
    QVERIFY(e);
    TypeCells(e, stochastic::SafetyExampleInput(ThreeRows()).cells);
    for (const QString& typed : {QStringLiteral("1E300"), QStringLiteral("1E15")}) {
      Type(e->box(1), typed);
      Click(e, ui::kQuickOrderButton);
      QCOMPARE(RefusalText(e, stochastic::kRefusalLabel),
               QStringLiteral("全年耗用量必须是大于 0 且不大于 1000000000 的数（输入的是“%1”）")
                   .arg(typed));
      expectRefusalReadable(e);
    }
    Type(e->box(1), QStringLiteral("3600"));
    QCOMPARE(RefusalText(e, stochastic::kRefusalLabel), QString());
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r && r->isVisible());
    Click(r, shell::kResultsBackButton);
    QVERIFY(e->isVisible());
    QCOMPARE(e->box(1)->text(), QStringLiteral("3600"));
    QCOMPARE(RefusalText(e, stochastic::kRefusalLabel), QString());
  }

  // The general model's refusal, too, goes with an edit of the boxes it reads.
  void generalModelRefusalGoesWhenABoxIsCorrected() {
    shell::EntryScreen* e = open(ui::kModelButton, ui::kModelEntry, {1});
    QVERIFY(e);
    TypeCells(e, {"", "1E300", "200", "2", "2", "400"});
    Click(e, ui::kGeneralButton);
    QCOMPARE(RefusalText(e, stochastic::kRefusalLabel),
             QStringLiteral("R 必须是大于 0 且不大于 1000000000 的数（输入的是“1E300”）"));
    expectRefusalReadable(e);
    Type(e->box(1), QStringLiteral("100"));
    QCOMPARE(RefusalText(e, stochastic::kRefusalLabel), QString());
  }

  void loadModeReportsTheStoredDataWithItsPrintFlag() {
    stochastic::SafetyInput stored = stochastic::SafetyExampleInput(ThreeRows());
    stored.cells[stochastic::kSafetyPrintBox] = "1";
    storeRecords(3, stochastic::SafetyRecords(stored));
    shell::EntryScreen* e = open(ui::kSafetyButton, ui::kSafetyEntry, {2, 6});
    QVERIFY(e);
    QCOMPARE(e->box(stochastic::kSafetyPrintBox)->text(), QStringLiteral("0"));
    QCOMPARE(e->box(7)->text(), QStringLiteral("2"));
    Type(e->box(7), QStringLiteral("100"));  // not saved: the report shows the stored data
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r->reportText().contains(QStringLiteral("安全库存量可取: 9")));
    QCOMPARE(recorded_.printed.size(), size_t{1});
    QCOMPARE(read(3, 3)[1], std::string("2"));
  }

  // A safety-stock box beyond its limit is refused on the entry screen by its label, beside
  // the box, with the cursor in it: nothing is saved and what was typed stays.
  // Every declared limit of the safety stock entry, walked on a three-row example.
  void everyDeclaredLimitGivesOneVerdict() {
    storeRecords(5, stochastic::SafetyRecords(stochastic::SafetyExampleInput(ThreeRows())));
    shell::EntryScreen* e = open(ui::kSafetyButton, ui::kSafetyEntry, {});
    QVERIFY(limitcheck::WalkDeclaredLimits(e, QStringLiteral("Command1"), slotPath(5),
                                           stochastic::StockanPages()) > 0);
  }

  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("row count") << stochastic::kSafetyRowsBox << QStringLiteral("45")
                               << QStringLiteral(
                                      "统计数据组数必须是 1 到 44 的整数（输入的是“45”）");
    QTest::newRow("probability")
        << stochastic::PercentBox(2) << QStringLiteral("-50")
        << QStringLiteral("第2组耗用量的概率必须是 0 到 1000000000 之间的数（输入的是“-50”）");
    QTest::newRow("cost") << stochastic::kSafetyHoldingBox << QStringLiteral("2元")
                          << QStringLiteral(
                                 "库存费用必须是 0 到 1000000000 之间的数（输入的是“2元”）");
  }
  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    storeRecords(5, stochastic::SafetyRecords(stochastic::SafetyExampleInput(ThreeRows())));
    std::vector<core::Record> before;
    for (int n = 1; n <= stochastic::kSafetyLastRecord; ++n) before.push_back(read(5, n));
    shell::EntryScreen* e = open(ui::kSafetyButton, ui::kSafetyEntry, {});
    QVERIFY(e);
    Type(e->box(stochastic::kSafetyOrdersBox), QStringLiteral("7"));  // must not be saved
    Type(e->box(box), typed);
    Click(e, QStringLiteral("Command1"));
    QVERIFY(e->isVisible());
    QVERIFY(!program_->resultsScreen(ui::kSafetyReport)->isVisible());
    QLabel* said = e->limitMessage();
    QVERIFY(said && said->isVisible());
    QCOMPARE(said->text(), message);
    QCOMPARE(e->box(box)->text(), typed);
    QCOMPARE(e->focusWidget(), static_cast<QWidget*>(e->box(box)));
    for (int n = 1; n <= stochastic::kSafetyLastRecord; ++n) QCOMPARE(read(5, n), before[n - 1]);
    QVERIFY(recorded_.printed.empty());
  }

  // The same fault in the slot file gets the same words on the report, which leads back to
  // the entry screen by "返回".
  void aFaultInTheFileIsNamedInRed() {
    stochastic::SafetyInput stored = stochastic::SafetyExampleInput(ThreeRows());
    stored.cells[stochastic::kSafetyRowsBox] = "45";
    storeRecords(5, stochastic::SafetyRecords(stored));
    shell::EntryScreen* e = open(ui::kSafetyButton, ui::kSafetyEntry, {});
    QVERIFY(e);
    Click(e, QStringLiteral("Command1"));
    QVERIFY(e->limitMessage() && e->limitMessage()->isVisible());
    const QString said = e->limitMessage()->text();
    QCOMPARE(said, QStringLiteral("统计数据组数必须是 1 到 44 的整数（输入的是“45”）"));
    e->solve(ui::kSafetyReport);  // as a file written elsewhere would reach it
    shell::ResultsScreen* r = program_->resultsScreen(ui::kSafetyReport);
    QVERIFY(r && r->isVisible());
    expectOneRedLineNaming(r, said);
    QCOMPARE(redLines(r), QStringList{said});
    Click(r, shell::kResultsBackButton);
    QVERIFY(e->isVisible());
    QCOMPARE(e->box(stochastic::kSafetyRowsBox)->text(), QStringLiteral("45"));
  }

  void enterMovesToTheNextBox() {
    shell::EntryScreen* e = open(ui::kSafetyButton, ui::kSafetyEntry, {1});
    expectEnterMoves(e, {{1, 2}, {13, 14}, {56, 57}});
  }

  // Each model's formula pictures compute what its boxes show, row by row: the picture is
  // read as arithmetic on R, P, C1, C2, C3 and compared with the model's calculation.
  void eachFormulaComputesWhatItsBoxShows_data() {
    QTest::addColumn<OrderModel>("model");
    QTest::newRow("model 1") << OrderModel::kModel1;
    QTest::newRow("model 2") << OrderModel::kModel2;
    QTest::newRow("model 3") << OrderModel::kModel3;
    QTest::newRow("general") << OrderModel::kGeneral;
  }
  void eachFormulaComputesWhatItsBoxShows() {
    QFETCH(OrderModel, model);
    const std::vector<std::string> cells = {"", "100", "250", "2", "3", "400"};
    const std::map<QString, double> letters = {{QStringLiteral("C1"), 2.0},
                                               {QStringLiteral("C2"), 3.0},
                                               {QStringLiteral("C3"), 400.0},
                                               {QStringLiteral("R"), 100.0},
                                               {QStringLiteral("P"), 250.0}};
    const std::vector<platform::Formula> formulas = ui::OrderModelFormulas(model);
    const core::ResultsOutput output = stochastic::OrderModelOutput(model, cells);
    QCOMPARE(formulas.size(), output.boxes.size());
    for (size_t i = 0; i < formulas.size(); ++i) {
      const QString text = platform::FormulaText(formulas[i]);
      const double drawn = FormulaValue(text, letters).value();
      const double computed = QString::fromStdString(output.boxes[i].second).toDouble();
      QVERIFY2(std::abs(drawn - computed) <= 1e-9 * std::max(1.0, std::abs(computed)),
               qPrintable(QStringLiteral("%1: %2, the box %3").arg(text).arg(drawn).arg(computed)));
    }
  }

  // Each formula picture is drawn on its screen at both screen sizes, and each output box
  // stands beside its own row of the picture.
  void formulaPicturesStandBesideTheirBoxes() {
    const struct {
      QString form;
      QString picture;
      QStringList boxes;  // top to bottom; empty: a picture of its own, no boxes beside it
    } pictures[] = {
        {ui::kModelEntry,
         ui::kGeneralFormulas,
         {"Text2_26", "Text2_27", "Text2_28", "Text2_29", "Text2_30"}},
        {ui::kModels23, ui::kModel2Formulas, {"Text7", "Text8", "Text9", "Text10", "Text11"}},
        {ui::kModels23, ui::kModel3Formulas, {"Text12", "Text13", "Text14", "Text15"}},
        {ui::kModel1, ui::kModel1Formulas, {"Text1", "Text2", "Text3", "Text4", "Text5"}},
        {ui::kSinglePeriod, ui::kCumulativePicture, {}},
        {ui::kSinglePeriod, ui::kStockRulePicture, {}},
    };
    for (const auto& p : pictures) {
      const QStringList problems =
          picturetest::PictureProblemsOnScreens(*program_, p.form, {p.picture});
      QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
      QWidget* form = program_->form(p.form);
      const QWidget* image = form->findChild<QLabel*>(p.picture);
      for (int i = 0; i < p.boxes.size(); ++i) {
        const auto* box = form->findChild<QLineEdit*>(p.boxes[i]);
        QVERIFY2(box, qPrintable(p.boxes[i]));
        const double band = double(image->height()) / p.boxes.size();
        const double middle = box->geometry().center().y() - image->y();
        QVERIFY2(middle > band * i && middle < band * (i + 1), qPrintable(p.boxes[i]));
        QVERIFY(box->x() >= image->geometry().right());
      }
    }
  }

  void generalModelOnTheEntryScreen() {
    shell::EntryScreen* e = open(ui::kModelButton, ui::kModelEntry, {1});
    QVERIFY(e);
    TypeCells(e, {"", "100", "200", "2", "2", "400"});
    Click(e, ui::kGeneralButton);
    QVERIFY(e->isVisible());
    for (int i = 0; i < 5; ++i) {
      QCOMPARE(e->box(26 + i)->text(),
               QString::fromStdString(stochastic::ModelExamples()[3].texts[i]));
    }
    QCOMPARE(readFile(QStringLiteral("STOCKANX5.dat"), 2),
             (core::Record{"100", "200", "2", "2", "400"}));
    QCOMPARE(QFileInfo(filePath(QStringLiteral("STOCKANX5.dat"))).size(), 6 * 128);
    expectScreenShowsPage(e, stochastic::StockanPages(), "Form5", QStringLiteral("STOCKANX5.dat"));
    // Supply not above demand: the reason in every box, no figure.
    Type(e->box(2), QStringLiteral("100"));
    Click(e, ui::kGeneralButton);
    QCOMPARE(e->box(27)->text(), QString());
    QCOMPARE(RefusalText(e, stochastic::kRefusalLabel), QStringLiteral("供应能力P须大于需求速度R"));
    expectRefusalReadable(e);
    expectScreenShowsPage(e, stochastic::StockanPages(), "Form5", QStringLiteral("STOCKANX5.dat"));
  }

  // New data reach the model screens; model 1's "返回" goes back to the entry screen.
  void modelScreensComputeWhatWasTyped() {
    shell::EntryScreen* e = open(ui::kModelButton, ui::kModelEntry, {1});
    TypeCells(e, stochastic::ModelExamples()[0].cells);
    Type(e->box(2), QStringLiteral("12000"));
    Click(e, ui::kModel1Button);
    shell::ShellScreen* form7 = program_->screen(ui::kModel1);
    QVERIFY(form7->isVisible() && !e->isVisible());
    QCOMPARE(BoxText(form7, "Text6"), QStringLiteral("R=6000"));
    QCOMPARE(BoxText(form7, "Text4"), QStringLiteral("   0"));
    Click(form7, ui::kModel1Compute);
    for (int i = 0; i < 5; ++i) {
      QCOMPARE(BoxText(form7, QStringLiteral("Text%1").arg(1 + i)),
               QString::fromStdString(stochastic::ModelExamples()[0].texts[i]));
    }
    expectScreenShowsPage(form7, stochastic::StockanPages(), "Form7",
                          QStringLiteral("STOCKANX5.dat"));
    Click(form7, ui::kModel1Back);
    QVERIFY(e->isVisible() && !form7->isVisible());
    QCOMPARE(exits_, 0);
    // Changed data, model 1 again: the old figures are gone until "计算".
    Type(e->box(5), QStringLiteral("2400"));
    Click(e, ui::kModel1Button);
    QCOMPARE(BoxText(form7, "Text10"), QStringLiteral("C3=2400"));
    QCOMPARE(BoxText(form7, "Text1"), QString());
    Click(form7, ui::kModel1Back);
    Type(e->box(5), QStringLiteral("1200"));
    Click(e, ui::kModels23Button);
    shell::ShellScreen* form6 = program_->screen(ui::kModels23);
    QVERIFY(form6->isVisible());
    QCOMPARE(BoxText(form6, "Text2"), QStringLiteral("P=12000"));
    Click(form6, ui::kModel2Compute);
    for (int i = 0; i < 5; ++i) {
      QCOMPARE(BoxText(form6, QStringLiteral("Text%1").arg(7 + i)),
               QString::fromStdString(stochastic::ModelExamples()[1].texts[i]));
    }
    expectScreenShowsPage(form6, stochastic::StockanPages(), "Form6_model2",
                          QStringLiteral("STOCKANX5.dat"));
    Click(form6, ui::kModel3Compute);
    QVERIFY(BoxText(form6, "Text13").toDouble() > 0);
    expectScreenShowsPage(form6, stochastic::StockanPages(), "Form6_model3",
                          QStringLiteral("STOCKANX5.dat"));
    QCOMPARE(readFile(QStringLiteral("STOCKANX5.dat"), 2),
             (core::Record{"6000", "12000", "0.10", "1", "1200"}));
    Click(form6, QStringLiteral("Command2"));
    QCOMPARE(exits_, 1);
  }

  // "模型1" and "模型2、模型3" check what every model of their screen needs before they save or
  // leave: a box none of those models can take is refused beside it, with the cursor in it and
  // the text as typed; nothing is saved and the entry screen stays.
  void modelButtonsRefuseBeforeSavingOrLeaving_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString pair = ui::kModels23Button, one = ui::kModel1Button;
    QTest::newRow("pair: supply letters")
        << pair << 2 << QStringLiteral("12abc")
        << QStringLiteral("P 必须是 -1000000000 到 1000000000 之间的数（输入的是“12abc”）");
    QTest::newRow("pair: supply beyond any box")
        << pair << 2 << QStringLiteral("1E300")
        << QStringLiteral("P 必须是 -1000000000 到 1000000000 之间的数（输入的是“1E300”）");
    QTest::newRow("pair: zero demand")
        << pair << 1 << QStringLiteral("0")
        << QStringLiteral("R 必须是大于 0 且不大于 1000000000 的数（输入的是“0”）");
    QTest::newRow("pair: shortage cost letters")
        << pair << 4 << QStringLiteral("1元")
        << QStringLiteral("C2 必须是 -1000000000 到 1000000000 之间的数（输入的是“1元”）");
    QTest::newRow("model 1: blank order cost")
        << one << 5 << QString() << QStringLiteral("C3 未填写");
    QTest::newRow("model 1: holding cost beyond its range")
        << one << 3 << QStringLiteral("2E9")
        << QStringLiteral("C1 必须是大于 0 且不大于 1000000000 的数（输入的是“2E9”）");
  }
  void modelButtonsRefuseBeforeSavingOrLeaving() {
    QFETCH(QString, button);
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    const std::vector<std::string> stored = stochastic::ModelExamples()[1].cells;
    storeFile(QStringLiteral("STOCKANX5.dat"), stochastic::ModelRecords(stored));
    shell::EntryScreen* e = open(ui::kModelButton, ui::kModelEntry, {});
    QVERIFY(e);
    const QString target = button == ui::kModel1Button ? ui::kModel1 : ui::kModels23;
    limitcheck::ExpectRefusedBesideItsBox(e, button, program_->screen(target),
                                          filePath(QStringLiteral("STOCKANX5.dat")), box, typed,
                                          message);
    if (QTest::currentTestFailed()) return;
    QVERIFY(!program_->screen(ui::kModels23)->isVisible());
    QVERIFY(!program_->screen(ui::kModel1)->isVisible());
    QCOMPARE(readFile(QStringLiteral("STOCKANX5.dat"), 2),
             (core::Record{stored[1], stored[2], stored[3], stored[4], stored[5]}));
  }

  // A model screen that refuses its data leads back to the box the refusal names: "返回" shows
  // the entry screen with the cursor in that box, its text as typed and selected, and the
  // refusal said there with the model's name. Mended, the data compute. P below R, the case a
  // student meets with model 2's data, is saved (model 2 does not read P) and refused by
  // model 3 alone.
  void aModelRefusalLeadsBackToItsBox_data() {
    QTest::addColumn<QString>("compute");  // the "计算" that refuses
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("mended");
    QTest::newRow("model 3: supply below demand")
        << ui::kModel3Compute << 2 << QStringLiteral("100")
        << QStringLiteral("模型3：供应能力P须大于需求速度R") << QStringLiteral("12000");
    QTest::newRow("model 2: blank shortage cost")
        << ui::kModel2Compute << 4 << QString() << QStringLiteral("模型2：C2 未填写")
        << QStringLiteral("1");
    QTest::newRow("model 2: shortage cost zero in single precision")
        << ui::kModel2Compute << 4 << QStringLiteral("1E-300")
        << QStringLiteral("模型2：C2太接近0（单精度下为0），须大于0") << QStringLiteral("1");
    QTest::newRow("model 1: holding cost zero in single precision")
        << ui::kModel1Compute << 3 << QStringLiteral("1E-50")
        << QStringLiteral("模型1：C1太接近0（单精度下为0），须大于0") << QStringLiteral("0.10");
  }
  void aModelRefusalLeadsBackToItsBox() {
    QFETCH(QString, compute);
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, said);
    QFETCH(QString, mended);
    const bool model1 = compute == ui::kModel1Compute;
    const QString forward = model1 ? ui::kModel1Button : ui::kModels23Button;
    const QString back = model1 ? ui::kModel1Back : ui::kModels23Back;
    shell::EntryScreen* e = open(ui::kModelButton, ui::kModelEntry, {1});
    QVERIFY(e);
    TypeCells(e, {"", "6000", "12000", "0.10", "1", "1200"});
    Type(e->box(box), typed);
    e->box(stochastic::kModelTitleBox)->setFocus();  // the way back must bring the cursor there
    Click(e, forward);
    shell::ShellScreen* model = program_->screen(model1 ? ui::kModel1 : ui::kModels23);
    QVERIFY(model->isVisible());
    QCOMPARE(readFile(QStringLiteral("STOCKANX5.dat"), 2)[box - 1], typed.toStdString());
    Click(model, compute);
    const char* label = compute == ui::kModel2Compute   ? stochastic::kModel2RefusalLabel
                        : compute == ui::kModel3Compute ? stochastic::kModel3RefusalLabel
                                                        : stochastic::kRefusalLabel;
    auto* backButton = model->findChild<QPushButton*>(back);
    QVERIFY2(backButton, "the model screen offers a way back");
    QCOMPARE(backButton->text(), QStringLiteral("返回"));
    QCOMPARE(QStringLiteral("模型%1：")
                     .arg(model1                          ? 1
                          : compute == ui::kModel2Compute ? 2
                                                          : 3) +
                 RefusalText(model, label),
             said);
    Click(model, back);
    QVERIFY(e->isVisible() && !model->isVisible());
    QCOMPARE(exits_, 0);
    QCOMPARE(e->focusWidget(), static_cast<QWidget*>(e->box(box)));
    QCOMPARE(e->box(box)->text(), typed);
    QCOMPARE(e->box(box)->selectedText(), typed);
    QCOMPARE(RefusalText(e, stochastic::kRefusalLabel), said);
    expectRefusalReadable(e);
    // Mended: the refusal goes with the edit, and the model computes.
    Type(e->box(box), mended);
    QCOMPARE(RefusalText(e, stochastic::kRefusalLabel), QString());
    Click(e, forward);
    Click(model, compute);
    QCOMPARE(RefusalText(model, label), QString());
    const QString first = model1                          ? QStringLiteral("Text1")
                          : compute == ui::kModel2Compute ? QStringLiteral("Text7")
                                                          : QStringLiteral("Text12");
    QVERIFY2(BoxText(model, first).toDouble() > 0, qPrintable(BoxText(model, first)));
  }

  // Model 2 on P below R: the pair's button takes the data (model 2 does not read P), model 2
  // computes, and "返回" with no refusal standing shows the entry screen as it was.
  void modelTwoTakesASupplyBelowDemand() {
    shell::EntryScreen* e = open(ui::kModelButton, ui::kModelEntry, {1});
    QVERIFY(e);
    TypeCells(e, {"", "6000", "100", "0.10", "1", "1200"});
    Click(e, ui::kModels23Button);
    shell::ShellScreen* form6 = program_->screen(ui::kModels23);
    QVERIFY(form6->isVisible());
    Click(form6, ui::kModel2Compute);
    QCOMPARE(BoxText(form6, "Text8"),
             QString::fromStdString(stochastic::ModelExamples()[1].texts[1]));
    Click(form6, ui::kModels23Back);
    QVERIFY(e->isVisible());
    QCOMPARE(RefusalText(e, stochastic::kRefusalLabel), QString());
    QCOMPARE(e->box(2)->text(), QStringLiteral("100"));
  }

  // The general model's refusal on the entry screen puts the cursor in the box it names.
  void generalModelRefusalTakesTheCursorToItsBox() {
    shell::EntryScreen* e = open(ui::kModelButton, ui::kModelEntry, {1});
    QVERIFY(e);
    TypeCells(e, {"", "100", "50", "2", "2", "400"});
    e->box(5)->setFocus();
    Click(e, ui::kGeneralButton);
    QCOMPARE(RefusalText(e, stochastic::kRefusalLabel), QStringLiteral("供应能力P须大于需求速度R"));
    QCOMPARE(e->focusWidget(), static_cast<QWidget*>(e->box(2)));
    QCOMPARE(e->box(2)->selectedText(), QStringLiteral("50"));
  }

  void loadModeComputesTheEditedBoxesAndSavesNothing() {
    storeFile(QStringLiteral("STOCKANX5.dat"),
              stochastic::ModelRecords({"", "100", "200", "2", "2", "400"}));
    shell::EntryScreen* e = open(ui::kModelButton, ui::kModelEntry, {2});
    QCOMPARE(e->box(1)->text(), QStringLiteral("100"));
    Type(e->box(5), QStringLiteral("1600"));
    Click(e, ui::kGeneralButton);
    QCOMPARE(e->box(26)->text(), QStringLiteral("8"));
    QCOMPARE(readFile(QStringLiteral("STOCKANX5.dat"), 2)[4], std::string("400"));
  }

  void singlePeriodComputesOnItsScreen() {
    shell::EntryScreen* e = open(ui::kSingleButton, ui::kSinglePeriod, {1});
    QVERIFY(e);
    const auto& skates = stochastic::SinglePeriodExamples().front();
    TypeCells(e, stochastic::SinglePeriodExampleInput(skates).cells);
    Type(e->box(26), QStringLiteral("70"));  // row 11 is saved with the rest
    Click(e, QStringLiteral("Command1"));
    for (int i = 1; i <= 6; ++i) {
      QCOMPARE(BoxText(e, QStringLiteral("Text3_%1").arg(i)),
               QString::fromStdString(skates.cumulative[i - 1]));
    }
    QCOMPARE(BoxText(e, "Text3_7"), QString());
    QCOMPARE(BoxText(e, "Text3_0"), QStringLiteral("0.636363636363636"));
    QCOMPARE(BoxText(e, ui::kRecommendationBox), QString::fromStdString(skates.recommendation));
    QCOMPARE(readFile(QStringLiteral("STOCKANY5.dat"), 7)[0], std::string("70"));
    QCOMPARE(QFileInfo(filePath(QStringLiteral("STOCKANY5.dat"))).size(), 7 * 128);
    expectScreenShowsPage(e, stochastic::StockanPages(), "Form8", QStringLiteral("STOCKANY5.dat"));
    // k + h = 0: the reason in the ratio and recommendation boxes.
    Type(e->box(1), QStringLiteral("0"));
    Type(e->box(2), QStringLiteral("0"));
    Click(e, QStringLiteral("Command1"));
    QCOMPARE(BoxText(e, "Text3_0"), QStringLiteral("k+h须大于0"));
    QCOMPARE(BoxText(e, "Text3_4"), QStringLiteral("80"));
    expectScreenShowsPage(e, stochastic::StockanPages(), "Form8", QStringLiteral("STOCKANY5.dat"));
  }

  // A single-period box beyond its limit is refused beside it before saving, the figures of
  // the last computation left as they were; the same fault in the file gets the same words
  // in the ratio and recommendation boxes of the page.
  void singlePeriodFaultIsRefusedBesideItsBox() {
    const auto& skates = stochastic::SinglePeriodExamples().front();
    storeFile(QStringLiteral("STOCKANY5.dat"),
              core::CellRecords(core::Record{" ", " ", " ", " ", " "},
                                stochastic::SinglePeriodExampleInput(skates).cells,
                                stochastic::kSingleLastRecord));
    std::vector<core::Record> before;
    for (int n = 1; n <= stochastic::kSingleLastRecord; ++n)
      before.push_back(readFile(QStringLiteral("STOCKANY5.dat"), n));
    shell::EntryScreen* e = open(ui::kSingleButton, ui::kSinglePeriod, {});
    QVERIFY(e);
    Type(e->box(1), QStringLiteral("9"));  // a change that must not be saved
    Type(e->box(stochastic::FractionBox(2)), QString());
    Click(e, QStringLiteral("Command1"));
    QLabel* said = e->limitMessage();
    QVERIFY(said && said->isVisible());
    QCOMPARE(said->text(), QStringLiteral("序号2的概率未填写"));
    QCOMPARE(e->focusWidget(), static_cast<QWidget*>(e->box(stochastic::FractionBox(2))));
    for (int n = 1; n <= stochastic::kSingleLastRecord; ++n)
      QCOMPARE(readFile(QStringLiteral("STOCKANY5.dat"), n), before[n - 1]);
    QCOMPARE(BoxText(e, "Text3_0"), QString());  // nothing computed
    Type(e->box(stochastic::FractionBox(2)), QStringLiteral("-1"));
    Click(e, QStringLiteral("Command1"));
    QCOMPARE(said->text(),
             QStringLiteral("序号2的概率必须是 0 到 1 之间的数，概率是小数，不是百分数"
                            "（输入的是“-1”）"));
    QCOMPARE(e->box(stochastic::FractionBox(2))->text(), QStringLiteral("-1"));
    // The file holding the same fault.
    stochastic::SinglePeriodInput faulty = stochastic::SinglePeriodExampleInput(skates);
    faulty.cells[stochastic::FractionBox(2)] = "-1";
    const core::ResultsOutput page = stochastic::SinglePeriodOutput(faulty);
    int saying = 0;
    for (const auto& [name, text] : page.boxes)
      saying += QString::fromStdString(text) == said->text();
    QCOMPARE(saying, 2);  // Text3(0) and Text4
  }

  // Probabilities typed as percentages, as the safety-stock screen takes them, are refused
  // beside the first of them, framed, saying that a probability is a fraction; nothing is
  // computed. Fractions that do not add up to 1 are computed as typed, with a warning under
  // the recommendation that hides nothing and goes once they do.
  void singlePeriodProbabilitiesAreFractions() {
    storeFile(QStringLiteral("STOCKANY5.dat"),
              stochastic::SinglePeriodRecords(stochastic::SinglePeriodExampleInput(
                  stochastic::SinglePeriodExamples().front())));
    shell::EntryScreen* e = open(ui::kSingleButton, ui::kSinglePeriod, {});
    QVERIFY(e);
    const QStringList percents = {"10", "20", "30", "25", "15"};
    Type(e->box(1), QStringLiteral("3"));
    Type(e->box(2), QStringLiteral("5"));
    Type(e->box(stochastic::kSingleRowsBox), QStringLiteral("5"));
    for (int i = 1; i <= 5; ++i) {
      Type(e->box(stochastic::DemandBox(i)), QString::number(10 * i));
      Type(e->box(stochastic::FractionBox(i)), percents[i - 1]);
    }
    limitcheck::ExpectRefusedBesideItsBox(
        e, QStringLiteral("Command1"), nullptr, filePath(QStringLiteral("STOCKANY5.dat")),
        stochastic::FractionBox(1), QStringLiteral("10"),
        QStringLiteral(
            "序号1的概率必须是 0 到 1 之间的数，概率是小数，不是百分数（输入的是“10”）"));
    if (QTest::currentTestFailed()) return;
    QCOMPARE(BoxText(e, "Text3_1"), QStringLiteral("自动计算"));
    QCOMPARE(BoxText(e, ui::kRecommendationBox), QString());

    const QStringList fractions = {"0.1", "0.2", "0.3", "0.25", "0.14"};
    for (int i = 1; i <= 5; ++i) Type(e->box(stochastic::FractionBox(i)), fractions[i - 1]);
    Click(e, QStringLiteral("Command1"));
    QVERIFY(!e->limitMessage() || !e->limitMessage()->isVisible());
    QCOMPARE(BoxText(e, "Text3_5"), QStringLiteral("99"));
    QCOMPARE(BoxText(e, ui::kRecommendationBox), QStringLiteral(" 经营量应取序号 3 的需求量 30。"));
    auto* warning = e->findChild<QLabel*>(QString::fromUtf8(stochastic::kSumWarningLabel));
    QVERIFY(warning && warning->isVisible());
    QCOMPARE(warning->text(), QStringLiteral("注意:各需求量的概率之和为0.99,不是1。"));
    const QStringList covered = limitcheck::NoteCoverProblems(e, warning);
    QVERIFY2(covered.isEmpty(), qPrintable(covered.join(QLatin1Char('\n'))));
    expectRefusalReadable(e);
    const QStringList unreadable = readingtest::ColourProblems(e);
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char('\n'))));
    expectScreenShowsPage(e, stochastic::StockanPages(), "Form8", QStringLiteral("STOCKANY5.dat"));

    Type(e->box(stochastic::FractionBox(5)), QStringLiteral("0.15"));
    Click(e, QStringLiteral("Command1"));
    QCOMPARE(warning->text(), QString());
    QCOMPARE(BoxText(e, ui::kRecommendationBox), QStringLiteral(" 经营量应取序号 3 的需求量 30。"));
  }

  void helpPageAndBack() {
    shell::MainScreen* main = program_->mainScreen(ui::kMainScreen);
    program_->show(ui::kMainScreen);
    Click(main, ui::kHelpButton);
    shell::ShellScreen* help = program_->screen(ui::kHelpScreen);
    QVERIFY(help->isVisible() && !main->isVisible());
    QCOMPARE(help->findChild<QListWidget*>("List1")->count(), 3);
    Click(help, QStringLiteral("Command1"));
    QVERIFY(main->isVisible());
  }

  void screenshots() {
    const QByteArray dirName = qgetenv("ORC_SCREENSHOT_DIR");
    if (dirName.isEmpty()) QSKIP("set ORC_SCREENSHOT_DIR to save the screens");
    QDir out(QString::fromLocal8Bit(dirName));
    QVERIFY(out.mkpath("."));
    auto save = [&](const QString& name) {
      QVERIFY(program_->form(name)->grab().save(
          out.filePath(QStringLiteral("STOCKAN_%1.png").arg(name))));
    };
    program_->show(ui::kMainScreen);
    save(ui::kMainScreen);
    Click(program_->mainScreen(ui::kMainScreen), ui::kHelpButton);
    save(ui::kHelpScreen);
    for (const QString& name :
         {ui::kSafetyEntry, ui::kModelEntry, ui::kModels23, ui::kModel1, ui::kSinglePeriod}) {
      program_->show(name);
      save(name);
    }
    shell::EntryScreen* e = program_->entryScreen(ui::kSafetyEntry);
    TypeCells(e, stochastic::SafetyExampleInput(ThreeRows()).cells);
    save(solve(e)->formName());
  }
};

ORC_QTEST_REGISTER(StockanScreensTest)
#include "stockan_screens_qtest.moc"
