// The lines that TRANSPORT0's and ASSIGN's reports share: a run that found no leaving row and
// a run stopped by the pivot cap.
#pragma once

#include <string>

#include "core/report.h"

namespace transport {

inline constexpr const char* kUnboundedText = "解无界!! 请检查原始数据.";

// A line of 87 "=" and kUnboundedText.
inline void WriteUnbounded(core::Report& out) {
  out.line(std::string(87, '='));
  out.line(kUnboundedText);
}

// What a run stopped after `cap` pivots without an optimum (a degenerate cycle) says.
inline std::string StepCapText(int cap) {
  return "单纯形法迭代" + std::to_string(cap) + "次仍未求出最优解（退化循环），计算停止。";
}

// StepCapText as a red line.
inline void WriteStepCap(int cap, core::Report& out) { out.error(StepCapText(cap)); }

}  // namespace transport
