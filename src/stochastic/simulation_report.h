// What the two simulations' reports share: the warning about percentages, the list row of a
// step, positioned lines, and the list box's items. A refused box is said by
// core::BoxFaultMessage.
#pragma once

#include <string>
#include <vector>

#include "core/report.h"
#include "stochastic/simulation_types.h"

namespace stochastic {

// Warnings (not refusals) are printed in blue.
inline constexpr core::Rgb kWarningColor = core::kBlue;

// Where the lines of a results screen (Form4) must end, in twips: its right edge, less room
// for the scroll bar.
inline constexpr double kResultsRight = 15000;

// One warning per table whose percentages do not add up to 100; none when both do. A warning
// longer than `room` leaves it wraps onto further lines (an empty room: each stays whole).
std::vector<std::string> PercentWarnings(const SimulationLayout& layout,
                                         const SimulationSetup& setup,
                                         const core::TextRoom& room = {});

// NumberText of `value` padded on the left with blanks to `width` characters (never cut).
std::string PaddedNumber(long long value, int width);

// The width of a list row's step column.
inline constexpr int kListStepWidth = 5;

// A list row: the step's number padded to kListStepWidth, then each value padded to `width`.
std::string ListRow(int step, const std::vector<int32_t>& values, int width);

// A heading line over the list rows: the step's heading, then one heading per value,
// each padded on the left to its column's width in character cells (CJK two cells), so
// every heading ends where its column's values end.
std::string ListHeadingLine(const std::vector<std::string>& headings, int width);

// `text` as a line of its own at (x, y) twips.
void LineAt(core::Report& out, double x, double y, const std::string& text);

// Lines printed one under the other at x from y on, `step` apart; returns the next y.
double LinesAt(core::Report& out, double x, double y, double step,
               const std::vector<std::string>& lines, core::Rgb rgb = core::kBlack);

// The items of a list box. Setting the item at an index replaces an existing item, and an
// index equal to the count appends; a run empties the list back to its top item first, so
// no row of an earlier run stands beside its own rows (row u is item u).
class SimulationList {
 public:
  explicit SimulationList(std::vector<std::string> startUp) : items_(std::move(startUp)) {}
  const std::vector<std::string>& items() const { return items_; }
  void set(int index, std::string text);
  // Keeps item 0 (the blank top line) and removes the rest.
  void clearForRun();
  // clearForRun, then row u as item u.
  void showRun(const std::vector<std::string>& rows);

 private:
  std::vector<std::string> items_;
};

}  // namespace stochastic
