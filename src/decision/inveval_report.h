// INVEVAL's reports: every text of the investment results screen (the report and its five
// boxes), the red lines of refused data and the tables of the worked-examples screen.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/report.h"
#include "decision/inveval_types.h"

namespace decision {

// The results screen's boxes beside the report.
inline constexpr const char* kRateBoxName = "Text3";     // "贴现率初值"
inline constexpr const char* kNpvBoxName = "Text1";      // "净现值NPV"
inline constexpr const char* kIrrBoxName = "Text2";      // "内部收益率IRR"
inline constexpr const char* kPaybackBoxName = "Text4";  // "静态投资回收期"
inline constexpr const char* kArrBoxName = "Text6";      // "平均报酬率ARR"

// The report: data, cash-flow table, the first three passes, the search's end.
void WriteInvestReport(const InvestResult& result, core::Report& out);

// The five boxes in the order the screen fills them; all empty for refused data, the rate
// box empty when no rate was found, "未收回" when the flows never recover the outlay.
std::vector<std::pair<std::string, std::string>> InvestBoxes(const InvestResult& result);

// The worked-examples screen's two tables: the investment example's flows with the net
// flows discounted at `rate`, and the ratio example's figures with their ratios.
void WriteInvestExampleTable(const InvestResult& example, double rate, core::Report& out);
void WriteRatioExampleTable(const std::vector<std::string>& cells, const RatioResult& ratios,
                            core::Report& out);

}  // namespace decision
