#include "forecast/statdist_report.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

#include "core/number_text.h"

namespace forecast {

namespace {

constexpr int kPerLine = 15;
constexpr double kBarWidth = 500;
constexpr double kBaseLine = 7800;
constexpr double kFullBar = 5000;
// A report line in the screen's font, the Song face at 12 points: 16 pixels (240 twips) at
// full size, up to 254 twips where a smaller screen draws the font a pixel rounded larger.
constexpr double kLineTwips = 255;
// Room left between the last printed line and the tallest bar's top.
constexpr double kChartGap = 120;

// The lines printed so far: the report prints from its top without a move, a line per end.
size_t LinesPrinted(const core::Report& out) {
  size_t lines = 0;
  out.forEachOp([&lines](const auto& o) {
    if constexpr (std::is_same_v<std::decay_t<decltype(o)>, core::op::EndLine>) ++lines;
  });
  return lines;
}

// "  " and the values in the default number form, 15 to a line; the last line stays open.
void WriteValues(const std::vector<double>& values, core::Report& out) {
  out.put("  ");
  for (size_t i = 0; i < values.size(); ++i) {
    out.num(values[i]);
    if ((i + 1) % kPerLine == 0) out.endl().put("  ");
  }
}

void Rectangle(double left, double top, double right, double bottom, core::Report& out) {
  out.drawLine(left, top, right, top, core::kBlack);
  out.drawLine(right, top, right, bottom, core::kBlack);
  out.drawLine(right, bottom, left, bottom, core::kBlack);
  out.drawLine(left, bottom, left, top, core::kBlack);
}

}  // namespace

void WriteStatSummary(const StatResult& r, core::Report& out) {
  if (r.fault) {
    out.error(core::BoxFaultMessage(*r.fault));
    return;
  }
  out.endl().endl();
  out.put("    原始数据:  M=").numInt(r.m).endl();
  WriteValues(r.raw, out);
  out.endl().endl();
  out.line("    递升序列:");
  WriteValues(r.sorted, out);
  out.endl();
  out.line("    " + std::string(83, '='));
  out.endl();
  out.put("      平均值:").numSingle(r.mean).put("样本差:").numSingle(r.sd).endl();
  if (!r.outliers.empty()) {
    out.endl();
    out.put("    经检验分析,存在误差太大(概率小于0.01)的数据,例如:");
    for (const float v : r.outliers) out.numSingle(v);
  }
  out.endl().endl();
  out.line("    填写右边分段数据,绘制分布图 " + std::string(55, '='));
  out.endl();
}

void WriteClassTable(const StatResult& r, const ClassTable& t, core::Report& out) {
  if (t.fault) {
    out.error(core::BoxFaultMessage(*t.fault));
    return;
  }
  out.put("    数据区间: ");
  for (const double bound : t.bounds) out.put("---").num(bound);
  out.put("---").endl();
  out.put("    出现次数:  ");
  for (const int count : t.counts) out.numInt(count).put("    ");
  out.endl();
  out.put("    概率分布: ");
  for (const int count : t.counts) {
    out.put("  ").put(core::FormatNumber(static_cast<double>(count) / r.m, "#.##0")).put(" ");
  }
  out.endl();
  out.line("    " + std::string(95, '-'));
}

void DrawClassBars(const StatResult& r, const ClassTable& t, core::Report& out) {
  std::vector<double> heights;
  for (const int count : t.counts) heights.push_back(std::floor(count * kFullBar / r.m));
  // A large sample's lines (eight of data, eight sorted) or a tall bar reach the chart at its
  // usual place: the chart then moves down until its tallest bar stands under the last line.
  const double tallest = heights.empty() ? 0 : *std::max_element(heights.begin(), heights.end());
  const double textBottom = static_cast<double>(LinesPrinted(out)) * kLineTwips;
  const double baseLine = std::max(kBaseLine, textBottom + kChartGap + tallest);
  for (size_t i = 1; i <= heights.size(); ++i) {
    Rectangle(kBarWidth * i, baseLine - heights[i - 1], kBarWidth * i + kBarWidth, baseLine, out);
  }
}

}  // namespace forecast
