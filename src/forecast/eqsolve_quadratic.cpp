#include "forecast/eqsolve_quadratic.h"

#include <cmath>

#include "core/cell_text.h"
#include "core/number_box.h"

namespace forecast {

namespace {

std::optional<double> Coefficient(const std::string& text) {
  const std::optional<double> v = core::BoxNumber(text, core::BlankBox::kZero);
  if (!v || std::fabs(*v) > kQuadraticMaxValue) return std::nullopt;
  return v;
}

}  // namespace

QuadraticSolution SolveQuadratic(const QuadraticInput& input) {
  QuadraticSolution s;
  const std::optional<double> a = Coefficient(input.a);
  if (!a) s.fault = QuadraticFault{"A", input.a};
  const std::optional<double> b = Coefficient(input.b);
  if (!s.fault && !b) s.fault = QuadraticFault{"B", input.b};
  const std::optional<double> c = Coefficient(input.c);
  if (!s.fault && !c) s.fault = QuadraticFault{"C", input.c};
  if (s.fault) return s;
  const double A = *a, B = *b, C = *c;
  if (A == 0) {
    if (B != 0) {
      s.kind = QuadraticCase::kLinear;
      s.x1 = s.x2 = -C / B;
    } else {
      s.kind = C != 0 ? QuadraticCase::kNoSolution : QuadraticCase::kEveryNumber;
    }
    return s;
  }
  s.d = B * B - (4 * A) * C;
  if (s.d < 0) {
    s.kind = QuadraticCase::kNoRealRoot;
    return s;
  }
  s.kind = QuadraticCase::kRoots;
  s.root = std::sqrt(s.d);
  // q = -(B + sign(B)√D) / 2 has no cancellation; its roots are q / A and C / q.
  const double q = -0.5 * (B + std::copysign(s.root, B));
  if (q == 0) {  // B = 0 and D = 0, so C = 0: the double root 0
    s.x1 = s.x2 = 0;
  } else if (B >= 0) {
    s.x1 = C / q;  // -B + √D, the smaller magnitude
    s.x2 = q / A;
  } else {
    s.x1 = q / A;
    s.x2 = C / q;
  }
  return s;
}

namespace {

// A root beyond what a double holds (A near 0 against a large B) is named, not shown as Inf.
std::string RootText(double x) { return std::isfinite(x) ? core::GeneralText(x) : "超出范围"; }

constexpr const char* kRootOutOfRangeNote = "根的绝对值超出了数的表示范围（大于1.7E308）。";

}  // namespace

QuadraticTexts QuadraticBoxTexts(const QuadraticSolution& s) {
  QuadraticTexts t;
  if (s.fault) {
    t.note = s.fault->box + "必须是数（" + s.fault->box + "=“" + s.fault->text + "”）";
    return t;
  }
  switch (s.kind) {
    case QuadraticCase::kRoots:
      t.d = core::GeneralText(s.d);
      t.root = core::GeneralText(s.root);
      t.x1 = RootText(s.x1);
      t.x2 = RootText(s.x2);
      if (!std::isfinite(s.x1) || !std::isfinite(s.x2)) t.note = kRootOutOfRangeNote;
      break;
    case QuadraticCase::kNoRealRoot:
      t.d = core::GeneralText(s.d);
      t.x1 = t.x2 = "无解！";
      break;
    case QuadraticCase::kLinear:
      t.x1 = t.x2 = RootText(s.x1);
      t.note = "A=0:方程是一次方程 BX+C=0,只有一个根 X=-C/B。";
      if (!std::isfinite(s.x1)) t.note += kRootOutOfRangeNote;
      break;
    case QuadraticCase::kNoSolution:
      t.x1 = t.x2 = "无解！";
      t.note = "A=B=0:方程中没有未知数,而 C 不为 0,无解。";
      break;
    case QuadraticCase::kEveryNumber:
      t.note = "A=B=C=0:任何数都是方程的解。";
      break;
  }
  return t;
}

}  // namespace forecast
