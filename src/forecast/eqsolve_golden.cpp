#include "forecast/eqsolve_golden.h"

#include <cmath>

#include "core/number_box.h"
#include "core/number_text.h"

namespace forecast {

namespace {

constexpr double kLong = 0.618;
constexpr double kShort = 0.382;
constexpr double kWidthTwips = 10000;

std::optional<double> End(const std::string& text) {
  const std::optional<double> v = core::BoxNumber(text, core::BlankBox::kZero);
  if (!v || std::fabs(*v) > kGoldenMaxValue) return std::nullopt;
  return v;
}

void Evaluate(GoldenState& s) {
  s.f1 = static_cast<float>(GoldenFunction(s.t1));
  s.f2 = static_cast<float>(GoldenFunction(s.t2));
}

}  // namespace

double GoldenFunction(float x) { return x * (4.0f - x); }

std::optional<GoldenLimitFault> StartGolden(const std::string& start, const std::string& end,
                                            GoldenState& state) {
  const std::optional<double> a = End(start);
  if (!a) return GoldenLimitFault{GoldenFault::kStart, start};
  const std::optional<double> b = End(end);
  if (!b) return GoldenLimitFault{GoldenFault::kEnd, end};
  const float fa = static_cast<float>(*a), fb = static_cast<float>(*b);
  if (!(fb > fa)) return GoldenLimitFault{GoldenFault::kOrder, end};
  if (!(fb - fa >= kGoldenMinLength)) return GoldenLimitFault{GoldenFault::kShort, end};
  GoldenState s;
  s.started = true;
  s.k = 1;
  s.a = s.a0 = fa;
  s.b = fb;
  const float length = fb - fa;
  // 10000 twips over the whole units of the length, as the demonstration has always scaled;
  // an interval shorter than one unit is scaled by its own length instead.
  const double whole = core::IntegerPart(length);
  s.s = whole >= 1 ? std::nearbyint(kWidthTwips / whole) : kWidthTwips / length;
  if (s.s == 0) s.s = kWidthTwips / length;
  s.t2 = static_cast<float>(s.a + length * kLong);
  s.t1 = static_cast<float>(s.b - length * kLong);
  Evaluate(s);
  state = s;
  return std::nullopt;
}

bool CanDrop(const GoldenState& state) { return state.started && state.k < kGoldenVisibleRows; }

bool DropGoldenEnd(GoldenState& s, GoldenDrop drop) {
  if (!CanDrop(s)) return false;
  ++s.k;
  if (drop == GoldenDrop::kLeft) {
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
  return static_cast<float>((v - s.a0) * static_cast<float>(s.s)) + 100.0f;
}

double GoldenRowY(int k) { return 700.0 * k + 2500; }

}  // namespace forecast
