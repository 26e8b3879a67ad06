// STOCKAN's texts: the safety-stock report (screen and printer copy) and the texts that the
// box-only calculations write into their output boxes.
#pragma once

#include <string>
#include <string_view>

#include "core/report.h"
#include "stochastic/stockan_types.h"

namespace stochastic {

// The safety-stock report on the screen.
void WriteSafetyReport(const SafetyResult& r, core::Report& out);

// The printer copy: the analysis table and the choice, then the end of the document.
void WriteSafetyPrinterCopy(const SafetyResult& r, core::Report& out);

// Output-box texts of the quick calculation, the models and the single-period model.
// A positive figure so small that it is 0 in single precision, where the formulas divide by it.
std::string FigureVanishesText(std::string_view name);
std::string SupplyNotAboveDemandText();
// A model screen's refusal as the entry screen says it when "返回" leads there: "模型3：" and
// the refusal.
std::string ModelRefusalText(OrderModel model, std::string_view refusal);
std::string RatioUndefinedText();
std::string SinglePeriodAnswer(int row, double demand);
std::string SinglePeriodUndeterminedText();
// The single-period rows' probabilities add up to `sum`, not to 1:
// "注意:各需求量的概率之和为0.99,不是1。"
std::string SinglePeriodSumWarning(double sum);

}  // namespace stochastic
