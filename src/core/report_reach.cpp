/*
 * Estimates a report's rightmost reach in a height band by rendering only the lines that can reach
 * the band as text and measuring each line's cells.
 */
#include "core/report_reach.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace core {

double WidestLine(const Report& report, size_t firstOp, const CellModel& cells, double top,
                  double bottom) {
  if (!(cells.lineTwips > 0) || bottom <= 0) return 0;
  // Only lines whose top lies above bottom are rendered: bottom 500 with lineTwips 240 asks for 3
  // lines, topped at 0, 240 and 480.
  const auto lines = static_cast<size_t>(std::ceil(bottom / cells.lineTwips));
  const std::string text = ReportToText(report, firstOp, lines);
  std::string_view rest = text;
  double widest = 0;
  for (size_t i = 0; !rest.empty(); ++i) {
    const size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    const double lineTop = static_cast<double>(i) * cells.lineTwips;
    if (lineTop >= bottom) break;
    // A line whose bottom edge is at or above top lies wholly outside the band.
    if (lineTop + cells.lineTwips <= top) continue;
    widest = std::max(widest, CellWidth(line) * cells.cellTwips);
  }
  return widest;
}

}  // namespace core
