/*
 * Builds the formula pictures STOCKAN's screens show, as trees of text rows, roots, fractions and
 * a summation operator. Figure builds the "name = √(numerator / denominator)" shape most
 * order-model rows share. OrderModelFormulas lists one row per output box of the chosen model, and
 * the last two functions build the single-period screen's pair.
 */
#include "stochastic/stockan/stockan_formulas.h"

namespace stochastic::stockan_ui {

namespace {

using platform::Formula;
using platform::formula::Fraction;
using platform::formula::Operator;
using platform::formula::Root;
using platform::formula::Row;
using platform::formula::Text;

// "name = √(numerator / denominator)", the form of every figure of the models.
Formula Figure(const char* name, const char* numerator, const char* denominator) {
  return Row({Text(QString::fromUtf8(name)), Root(Fraction(Text(QString::fromUtf8(numerator)),
                                                           Text(QString::fromUtf8(denominator))))});
}

}  // namespace

std::vector<Formula> OrderModelFormulas(OrderModel model) {
  // The names hold Chinese text, so each is turned into a QString with fromUtf8 where it is used.
  static constexpr const char* kCycle = "周期 t = ";
  static constexpr const char* kQuantity = "订货量 Q = ";
  static constexpr const char* kStock = "最大存储量 S = ";
  static constexpr const char* kShortage = "最大缺货量 = ";
  static constexpr const char* kCost = "最小费用(每天) C = ";
  switch (model) {
    // Model 1's shortage row is the plain constant 0 and its least cost a root over a single term
    // with no fraction, so these two rows are built without Figure.
    case OrderModel::kModel1:
      return {Figure(kCycle, "2C_3", "C_1R"), Figure(kQuantity, "2RC_3", "C_1"),
              Figure(kStock, "2C_3R", "C_1"), Text(QString::fromUtf8(kShortage) + "0"),
              Row({Text(QString::fromUtf8(kCost)), Root(Text("2C_1C_3R"))})};
    case OrderModel::kModel2:
      return {
          Figure(kCycle, "2C_3(C_1+C_2)", "C_1C_2R"), Figure(kQuantity, "2RC_3(C_1+C_2)", "C_1C_2"),
          Figure(kStock, "2C_3C_2R", "C_1(C_1+C_2)"), Figure(kShortage, "2C_3C_1R", "C_2(C_1+C_2)"),
          Figure(kCost, "2C_1C_2C_3R", "C_1+C_2")};
    // Model 3 allows no shortage, so it has four rows, not five; the row count must match the
    // model's output boxes.
    case OrderModel::kModel3:
      return {Figure(kCycle, "2C_3P", "C_1R(P-R)"), Figure(kQuantity, "2RC_3P", "C_1(P-R)"),
              Figure(kStock, "2C_3R(P-R)", "C_1P"), Figure(kCost, "2C_1C_3R(P-R)", "P")};
    case OrderModel::kGeneral:
      return {Figure(kCycle, "2C_3P(C_1+C_2)", "C_1C_2(P-R)R"),
              Figure(kQuantity, "2RC_3P(C_1+C_2)", "C_1C_2(P-R)"),
              Figure(kStock, "2C_3C_2R(P-R)", "C_1P(C_1+C_2)"),
              Figure(kShortage, "2C_3C_1R(P-R)", "C_2P(C_1+C_2)"),
              Figure(kCost, "2C_1C_2C_3R(P-R)", "P(C_1+C_2)")};
  }
  // Reached only for a value outside the four models; it gives no formula rows.
  return {};
}

Formula CumulativeFormula() {
  // "r≤Q" is handed to the ∑ operator as its index condition, so the sum runs over every demand r
  // not above Q.
  return Row({Text(QStringLiteral("累计概率  F(Q) = ")),
              Operator(QStringLiteral("∑"), Text(QStringLiteral("r≤Q"))),
              Text(QStringLiteral(" P(r)"))});
}

Formula StockRuleFormula() {
  // The critical ratio k/(k+h) is a fraction between the two texts, not written out inline.
  return Row({Text(QStringLiteral("最佳经营量 Q：使 F(Q) ≥ ")), Fraction(Text("k"), Text("k+h")),
              Text(QStringLiteral(" 的最小需求量"))});
}

}  // namespace stochastic::stockan_ui
