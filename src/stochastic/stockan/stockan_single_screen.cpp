// The single-period branch of STOCKAN: Form8 takes k, h and up to twelve demand rows,
// saves them to STOCKANY<slot>.dat (records 2..7, every row shown) and computes on the same
// screen: the cumulative column Text3(1..12), the ratio Text3(0), the recommendation Text4
// and, under it, a warning when the probabilities do not add up to 1.
#include <QLineEdit>

#include "platform/control_array.h"
#include "platform/formula_picture.h"
#include "stochastic/stockan/stockan_formulas.h"
#include "stochastic/stockan/stockan_screens.h"
#include "stochastic/stockan_method.h"
#include "stochastic/stockan_results.h"
#include "stochastic/stockan_types.h"

namespace stochastic::stockan_ui {
namespace {

using shell::Box;
using shell::Label;

constexpr double kRowHeight = 360;
constexpr double kFirstRowTop = 2040;
// A warning (the model goes on) in blue, apart from the red of a refusal.
constexpr long long kWarningBlueBgr = 0xFF0000;

bool SaveAndCompute(shell::ShellScreen& screen) {
  auto& e = static_cast<shell::EntryScreen&>(screen);
  // A box beyond its limit is refused beside it before anything is saved.
  if (!e.checkLimits(SinglePeriodLimits())) return false;
  if (!e.save()) return false;
  SinglePeriodInput input;
  for (int k = 1; k <= kSingleCells; ++k) input.cells[static_cast<size_t>(k)] = e.boxText(k);
  e.showBoxes(SinglePeriodOutput(input).boxes);
  return true;
}

shell::EntryScreenSpec SinglePeriodEntry() {
  shell::EntryScreenSpec spec;
  spec.caption = QStringLiteral("随机型库存分析模型");
  spec.stem = QStringLiteral("STOCKANY");
  spec.lastRecord = kSingleLastRecord;
  spec.clearRanges = {{1, kSingleCells}};
  spec.beforeSave = [](shell::EntryScreen&, core::Record& header) { header.fill(" "); };
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral("随机型库存分析模型数据录入修改"), 2400, 120,
            9000, 480, {"宋体", 18, true, 0xFF}),
      Label(QStringLiteral("Label2"), QStringLiteral("k="), 240, 840, 480, 300),
      Label(QStringLiteral("Label3"), QStringLiteral("h="), 2160, 840, 480, 300),
      Label(QStringLiteral("Label4"), QStringLiteral("数据段数"), 4080, 840, 1080, 300),
      Label(QStringLiteral("Label5"), QStringLiteral("序号 需求量   概率   累计概率(%)"), 240, 1560,
            4800, 300),
      Label(QStringLiteral("Label6"), QStringLiteral("临界比 k/(k+h) ="), 240,
            kFirstRowTop + 12.5 * kRowHeight, 2160, 300),
      Label(QStringLiteral("Label7"), QStringLiteral("结果分析:"), 240,
            kFirstRowTop + 13.5 * kRowHeight, 1440, 300, {"宋体", 10.5, true}),
      Label(QStringLiteral("Label8"),
            QStringLiteral("一、报童问题:报童每售出一份报纸获利k,剩余一份损失h,已知需求量r的概率"
                           "P(r),问每天应订多少份报纸?"),
            7200, 1560, 7800, 600),
      Label(QStringLiteral("Label9"),
            QStringLiteral("二、溜冰鞋问题:每双售价b,进价C,剩余时处理价d,则"), 7200, 2400, 7800,
            300),
      Label(QStringLiteral("Label10"), QStringLiteral("  k＝b－C=5.6 ,  h＝d＋C=1.9 "), 7200, 2760,
            7800, 300),
      // Under the recommendation: probabilities that do not add up to 1.
      Label(QString::fromUtf8(kSumWarningLabel), QString(), 240, kFirstRowTop + 15.5 * kRowHeight,
            6600, 600, {"宋体", 10.5, false, kWarningBlueBgr}),
  };
  spec.boxes = {Box(1, 720, 840, 1200, 300, QStringLiteral(" ")),
                Box(2, 2640, 840, 1200, 300, QStringLiteral(" ")),
                Box(kSingleRowsBox, 5160, 840, 960, 300, QStringLiteral(" "))};
  for (int i = 1; i <= kSingleMaxRows; ++i) {
    const double top = kFirstRowTop + kRowHeight * (i - 1);
    spec.labels.push_back(
        Label(QStringLiteral("LabelRow%1").arg(i), QString::number(i), 240, top, 480, 300));
    spec.boxes.push_back(Box(DemandBox(i), 720, top, 1200, 300, QStringLiteral(" ")));
    spec.boxes.push_back(Box(FractionBox(i), 1920, top, 1200, 300, QStringLiteral(" ")));
  }
  // Boxes 4, 5 and 30 carry no figure of the model; they travel with the file.
  spec.boxes.push_back(shell::CarrierBox(4, 240, 10320, 495, 300));
  spec.boxes.push_back(shell::CarrierBox(5, 840, 10320, 495, 300));
  spec.boxes.push_back(shell::CarrierBox(30, 1440, 10320, 495, 300));
  spec.buttons = {
      shell::CustomButton(QStringLiteral("Command1"), QStringLiteral("存盘计算"), &SaveAndCompute,
                          7200, 4920, 1800, 600),
      shell::ExitButton(QStringLiteral("Command2"), 9360, 4920, 1800, 600),
  };
  spec.build = [](shell::ShellScreen& s) {
    // The model's two formulas: how the cumulative column adds up, and which demand to stock.
    platform::AddFormulaPicture(&s, kCumulativePicture, 7200, 3240, 7800, 660,
                                {CumulativeFormula()});
    platform::AddFormulaPicture(&s, kStockRulePicture, 7200, 3960, 7800, 720, {StockRuleFormula()});
    for (int i = 1; i <= kSingleMaxRows; ++i) {
      QLineEdit* box =
          s.addTextBox(platform::ArrayElementName(kCumulativeArray, i), QStringLiteral("自动计算"),
                       3120, kFirstRowTop + kRowHeight * (i - 1), 1800, 300);
      box->setReadOnly(true);
    }
    s.addTextBox(platform::ArrayElementName(kCumulativeArray, 0), QString(), 2400,
                 kFirstRowTop + 12.5 * kRowHeight, 2520, 300)
        ->setReadOnly(true);
    s.addTextBox(kRecommendationBox, QString(), 240, kFirstRowTop + 14.5 * kRowHeight, 6600, 300)
        ->setReadOnly(true);
  };
  return spec;
}

}  // namespace

void AddSinglePeriodScreen(shell::ShellProgram& program) {
  program.addEntryScreen(kSinglePeriod, SinglePeriodEntry());
}

}  // namespace stochastic::stockan_ui
