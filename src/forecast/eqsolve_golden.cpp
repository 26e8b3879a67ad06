/*
 * Computes the golden-section demonstration's numbers in single precision. StartGolden checks the
 * two interval boxes, sets the scale and the first trial points, and DropGoldenEnd narrows the
 * interval by one row per call. GoldenX and GoldenRowY place values in twips for the drawing. Both
 * StartGolden and DropGoldenEnd recompute t1, t2, f1 and f2 from the current a and b, so only the
 * interval carries over from row to row.
 */
#include "forecast/eqsolve_golden.h"

#include <cmath>

#include "core/number_text.h"

namespace forecast {

namespace {

constexpr double kLong = 0.618;
constexpr double kShort = 0.382;
constexpr double kWidthTwips = 10000;

void Evaluate(GoldenState& s) {
  s.f1 = static_cast<float>(GoldenFunction(s.t1));
  s.f2 = static_cast<float>(GoldenFunction(s.t2));
}

}  // namespace

// The maximum is f(2) = 4.
double GoldenFunction(float x) { return x * (4.0f - x); }

const std::vector<core::BoxLimit>& GoldenLimits() {
  static const std::vector<core::BoxLimit> rows = {
      {.box = kGoldenStartBox, .name = "区间起点", .blank = core::BlankBox::kZero, .single = true},
      {.box = kGoldenEndBox, .name = "区间终点", .blank = core::BlankBox::kZero, .single = true},
  };
  return rows;
}

std::optional<core::BoxFault> StartGolden(const std::string& start, const std::string& end,
                                          GoldenState& state) {
  // Index 0 is an unused placeholder, so that the cells line up with box numbers 1 and 2.
  const std::vector<std::string> cells = {"", start, end};
  if (std::optional<core::BoxFault> fault = core::CheckBoxes(GoldenLimits(), cells)) return fault;
  const float fa = static_cast<float>(core::BoxValue(GoldenLimits()[0], cells));
  const float fb = static_cast<float>(core::BoxValue(GoldenLimits()[1], cells));
  // What needs both boxes: the order of the ends and the length the drawing can scale.
  if (!(fb > fa)) return core::BoxFault{kGoldenEndBox, "区间终点", end, "必须大于区间起点"};
  if (!(fb - fa >= kGoldenMinLength)) {
    return core::BoxFault{kGoldenEndBox, "区间终点", end,
                          "与区间起点之间必须不小于 1E-30，否则无法按比例画出"};
  }
  GoldenState s;
  s.started = true;
  s.k = 1;
  s.a = s.a0 = fa;
  s.b = fb;
  const float length = fb - fa;
  // 10000 twips over the whole units of the length, as the demonstration has always scaled;
  // an interval shorter than one unit is scaled by its own length instead.
  const double whole = core::IntegerPart(length);
  // Example: [0, 4] has whole part 4, so s = 10000 / 4 = 2500 twips per unit; [0, 0.5] has whole
  // part 0, so s = 10000 / 0.5 = 20000.
  s.s = whole >= 1 ? std::nearbyint(kWidthTwips / whole) : kWidthTwips / length;
  // Rounding gives 0 once the whole part exceeds 20000 (length 30000: 10000 / 30000 ≈ 0.33 rounds
  // to 0), and the unrounded ratio is used instead.
  if (s.s == 0) s.s = kWidthTwips / length;
  // For [0, 4]: t2 = 0 + 4 × 0.618 = 2.472 and t1 = 4 − 2.472 = 1.528.
  s.t2 = static_cast<float>(s.a + length * kLong);
  s.t1 = static_cast<float>(s.b - length * kLong);
  Evaluate(s);
  state = s;
  return std::nullopt;
}

// k counts rows from 1, so at most 10 drops follow one start.
bool CanDrop(const GoldenState& state) { return state.started && state.k < kGoldenVisibleRows; }

bool DropGoldenEnd(GoldenState& s, GoldenDrop drop) {
  if (!CanDrop(s)) return false;
  ++s.k;
  if (drop == GoldenDrop::kLeft) {
    // Dropping the left end moves a up to t1; dropping the right end moves b down to t2.
    s.a = s.t1;
  } else {
    s.b = s.t2;
  }
  const float length = s.b - s.a;
  s.t2 = static_cast<float>(s.a + length * kLong);
  s.t1 = static_cast<float>(s.a + length * kShort);
  Evaluate(s);
  return true;
}

double GoldenX(const GoldenState& s, float v) {
  // The product is rounded to float before 100 is added.
  return static_cast<float>((v - s.a0) * static_cast<float>(s.s)) + 100.0f;
}

double GoldenRowY(int k) { return 700.0 * k + 2500; }

}  // namespace forecast
