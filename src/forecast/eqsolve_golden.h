// EQSOLVE's golden-section demonstration: the maximum of f(x) = x(4 - x) on a typed
// interval [a, b], one drawn row per step while the user decides which end to drop.
//
// The values a, t1, t2, b, a0, f1 and f2 are single-precision numbers; the trial points are
// t1 = b - 0.618(b - a) (after a drop: a + 0.382(b - a)) and t2 = a + 0.618(b - a), both
// computed anew from the current interval. Places are twips on the screen: value v stands at
// X(v) = (v - a0) s + 100, row k at y = 700k + 2500, where a0 is the first interval's left
// end and s the scale that fits the first interval into 10000 twips.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/box_limits.h"

namespace forecast {

inline constexpr int kGoldenVisibleRows = 11;  // rows below the 11th lie under the screen's edge
// The drawing's font (宋体, points) and how far right its values may reach (twips): left of the
// example and its boxes at the screen's lower right.
inline constexpr double kGoldenPoints = 10.5;
inline constexpr double kGoldenValuesRight = 11040;
// The shortest interval drawn: its scale 10000 / length stays a single-precision number
// (beyond 3.4E38 from a length of about 3E-35 down).
inline constexpr double kGoldenMinLength = 1e-30;

struct GoldenState {
  float a = 0, t1 = 0, t2 = 0, b = 0, a0 = 0, f1 = 0, f2 = 0;
  int k = 0;     // the current row, 1 for the first interval
  double s = 0;  // twips per unit of x
  bool started = false;
};

// The interval's start and end as the limits number them (boxes 1 and 2, as the page file
// holds them too).
inline constexpr int kGoldenStartBox = 1;
inline constexpr int kGoldenEndBox = 2;

enum class GoldenDrop { kLeft, kRight };

double GoldenFunction(float x);

// The interval's declared limits: start and end numbers within ±1E15, held in single
// precision, a blank box read as 0.
const std::vector<core::BoxLimit>& GoldenLimits();

// "开始": checks GoldenLimits(), then that the end lies above the start by at least
// kGoldenMinLength, and sets the first row; the state is left unchanged on a fault.
std::optional<core::BoxFault> StartGolden(const std::string& start, const std::string& end,
                                          GoldenState& state);

// True when a drop button may act: after "开始", while the next row is still on the screen.
bool CanDrop(const GoldenState& state);

// "去掉左端点" or "去掉右端点": the next row; false (state unchanged) when CanDrop is false.
bool DropGoldenEnd(GoldenState& state, GoldenDrop drop);

// X(v) on the current scale, and the y of row k.
double GoldenX(const GoldenState& state, float v);
double GoldenRowY(int k);

}  // namespace forecast
