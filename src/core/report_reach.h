// Where a report's lines will stand on a screen, estimated before it is painted on the
// character-cell model of the text form (report.h): line i of the ops from `firstOp` on stands
// from i * lineTwips to (i + 1) * lineTwips below where they start, as wide as its cells times
// cellTwips. A report that prints a block at a fixed place beside the lines it prints from
// the top moves the block when one of those lines would run under it. No Qt here.
#pragma once

#include <cstddef>

#include "core/report.h"

namespace core {

struct CellModel {
  double lineTwips = 0;  // a line's height
  double cellTwips = 0;  // a half-width cell's width (a CJK character takes two)
};

// The screen's Song face at `points` on the cell model (20 twips to a point): a line as high
// as the face's size, a half-width character half as wide, as the face draws them.
constexpr CellModel SongCells(double points) { return {points * 20, points * 10}; }

// How far right the lines of the ops from `firstOp` on reach, in twips, among those that
// stand anywhere between the heights `top` and `bottom` (twips below where the lines start);
// 0 when none does.
double WidestLine(const Report& report, size_t firstOp, const CellModel& cells, double top,
                  double bottom);

// True when a line of the ops from `firstOp` on reaches right of `left` anywhere between the
// heights `top` and `bottom`.
inline bool LinesReachInto(const Report& report, size_t firstOp, const CellModel& cells,
                           double left, double top, double bottom) {
  return WidestLine(report, firstOp, cells, top, bottom) > left;
}

}  // namespace core
