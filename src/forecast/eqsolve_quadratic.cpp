/*
 * Solves AX² + BX + C = 0 in double precision and turns the solution into the screen's box texts.
 * SolveQuadratic checks the three boxes, picks one of five cases and finds the roots.
 * QuadraticBoxTexts renders each case as X1, X2, D, √D and a note. A box fault travels inside the
 * solution, so QuadraticBoxTexts shows it in the note and leaves every other box empty.
 */
#include "forecast/eqsolve_quadratic.h"

#include <cmath>

#include "core/cell_text.h"

namespace forecast {

namespace {

std::vector<std::string> QuadraticCells(const QuadraticInput& input) {
  // The empty index 0 keeps box numbers 1..3 equal to the cell positions.
  return {"", input.a, input.b, input.c};
}

}  // namespace

const std::vector<core::BoxLimit>& QuadraticLimits() {
  static const std::vector<core::BoxLimit> rows = {
      {.box = kQuadraticABox, .name = "A", .blank = core::BlankBox::kZero},
      {.box = kQuadraticBBox, .name = "B", .blank = core::BlankBox::kZero},
      {.box = kQuadraticCBox, .name = "C", .blank = core::BlankBox::kZero},
  };
  return rows;
}

QuadraticSolution SolveQuadratic(const QuadraticInput& input) {
  QuadraticSolution s;
  const std::vector<std::string> cells = QuadraticCells(input);
  s.fault = core::CheckBoxes(QuadraticLimits(), cells);
  if (s.fault) return s;
  const std::vector<core::BoxLimit>& rows = QuadraticLimits();
  const double A = core::BoxValue(rows[0], cells);
  const double B = core::BoxValue(rows[1], cells);
  const double C = core::BoxValue(rows[2], cells);
  // The comparisons with 0 are exact, so a tiny nonzero A still goes through the quadratic branch,
  // where q / A may exceed what a double holds.
  if (A == 0) {
    if (B != 0) {
      s.kind = QuadraticCase::kLinear;
      s.x1 = s.x2 = -C / B;
    } else {
      s.kind = C != 0 ? QuadraticCase::kNoSolution : QuadraticCase::kEveryNumber;
    }
    return s;
  }
  // Example: A = 1, B = −3, C = 2 gives D = 1 and √D = 1, so q = −0.5 × (−3 − 1) = 2; B < 0, so x1
  // = q / A = 2 and x2 = C / q = 1.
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
    t.note = core::BoxFaultMessage(*s.fault);
    return t;
  }
  switch (s.kind) {
    case QuadraticCase::kRoots:
      t.d = core::GeneralText(s.d);
      t.root = core::GeneralText(s.root);
      t.x1 = RootText(s.x1);
      t.x2 = RootText(s.x2);
      // The roots themselves still show, with "超出范围" for the one that is infinite.
      if (!std::isfinite(s.x1) || !std::isfinite(s.x2)) t.note = kRootOutOfRangeNote;
      break;
    case QuadraticCase::kNoRealRoot:
      t.d = core::GeneralText(s.d);
      // D is still shown, so the student sees why there is no real root; √D stays empty.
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
    // Every box but the note is left empty.
    case QuadraticCase::kEveryNumber:
      t.note = "A=B=C=0:任何数都是方程的解。";
      break;
  }
  return t;
}

}  // namespace forecast
