/*
 * Formats the lines both simulations share: percentage warnings wrapped to a room, padded list
 * rows and their heading, lines placed at twip positions, and the list box's items, which each run
 * rewrites below a kept top item.
 */
#include "stochastic/simulation_report.h"

#include "core/number_text.h"
#include "core/report.h"
#include "stochastic/simulation_method.h"

namespace stochastic {

namespace {

std::vector<std::string> TableWarning(const TableLayout& layout, const DistTable& table) {
  // An empty table gets no warning; otherwise the message names the total and the last cumulative,
  // at or above which PickRow returns 0.
  if (table.rows.empty() || !PercentagesMissHundred(table)) return {};
  return {"注意: " + layout.name + "的概率合计为" +
          core::NumberTextSingle(static_cast<float>(table.percentTotal)) +
          "%, 不是100%; 随机数不小于" + core::NumberTextInteger(table.rows.back().cumulative) +
          "时取值 0。"};
}

}  // namespace

std::vector<std::string> PercentWarnings(const SimulationLayout& layout,
                                         const SimulationSetup& setup, const core::TextRoom& room) {
  std::vector<std::string> lines;
  for (const auto& [table, rows] :
       {std::pair{&layout.first, &setup.first}, std::pair{&layout.second, &setup.second}}) {
    for (const std::string& warning : TableWarning(*table, *rows)) {
      for (std::string& line : core::WrapCells(warning, room.cells())) lines.push_back(line);
    }
  }
  return lines;
}

std::string PaddedNumber(long long value, int width) {
  std::string text = core::NumberTextInteger(value);
  // With kListStepWidth 5 and width 6, a two-value row is 17 characters unless a number's text
  // outgrows its column.
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string ListRow(int step, const std::vector<int32_t>& values, int width) {
  std::string row = PaddedNumber(step, kListStepWidth);
  for (int32_t value : values) row += PaddedNumber(value, width);
  return row;
}

std::string ListHeadingLine(const std::vector<std::string>& headings, int width) {
  std::string line;
  for (size_t c = 0; c < headings.size(); ++c) {
    const int cells = c == 0 ? kListStepWidth : width;
    const int pad = cells - core::CellWidth(headings[c]);
    // A heading wider than its column gets no pad and shifts later headings right.
    if (pad > 0) line.append(static_cast<size_t>(pad), ' ');
    line += headings[c];
  }
  return line;
}

void LineAt(core::Report& out, double x, double y, const std::string& text) {
  out.setX(x).setY(y).line(text);
}

double LinesAt(core::Report& out, double x, double y, double step,
               const std::vector<std::string>& lines, core::Rgb rgb) {
  if (lines.empty()) return y;
  out.color(rgb);
  for (const std::string& line : lines) {
    LineAt(out, x, y, line);
    y += step;
  }
  // The colour returns to black, not to the colour before the call.
  out.color(core::kBlack);
  return y;
}

void SimulationList::set(int index, std::string text) {
  // An index below 0 or past the count is ignored, so rows must be set in order from item 1.
  if (index < 0 || index > static_cast<int>(items_.size())) return;
  if (index == static_cast<int>(items_.size())) {
    items_.push_back(std::move(text));
  } else {
    items_[static_cast<size_t>(index)] = std::move(text);
  }
}

void SimulationList::clearForRun() {
  if (items_.size() > 1) items_.resize(1);
}

void SimulationList::showRun(const std::vector<std::string>& rows) {
  clearForRun();
  // A blank top item is supplied when none exists so that rows[0] lands at index 1.
  if (items_.empty()) items_.push_back("  ");
  for (size_t u = 0; u < rows.size(); ++u) set(static_cast<int>(u) + 1, rows[u]);
}

}  // namespace stochastic
