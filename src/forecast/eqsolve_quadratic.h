// EQSOLVE's quadratic screen: AX² + BX + C = 0 from three typed coefficients, in double
// precision. The roots are computed without cancellation (the root of the larger magnitude
// from -B and the sign of B, the other from C / (A X1)), so B² ≫ 4AC keeps both roots
// accurate; A = 0 solves the linear equation BX + C = 0.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/box_limits.h"

namespace forecast {

// A, B and C as the limits number them (boxes 1..3, as the page file holds them too).
inline constexpr int kQuadraticABox = 1;
inline constexpr int kQuadraticBBox = 2;
inline constexpr int kQuadraticCBox = 3;

struct QuadraticInput {
  std::string a, b, c;  // Text1, Text2, Text3 as typed
};

enum class QuadraticCase {
  kRoots,        // A ≠ 0, D ≥ 0: X1 = (-B + √D) / 2A, X2 = (-B - √D) / 2A
  kNoRealRoot,   // A ≠ 0, D < 0
  kLinear,       // A = 0, B ≠ 0: X = -C / B
  kNoSolution,   // A = B = 0, C ≠ 0
  kEveryNumber,  // A = B = C = 0
};

struct QuadraticSolution {
  std::optional<core::BoxFault> fault;
  QuadraticCase kind = QuadraticCase::kRoots;
  double d = 0;     // B² - 4AC (A ≠ 0)
  double root = 0;  // √D (D ≥ 0)
  double x1 = 0, x2 = 0;
};

// The three boxes' declared limits: each a number within ±1E15, a blank box read as 0.
const std::vector<core::BoxLimit>& QuadraticLimits();

// Checks QuadraticLimits(), then solves.
QuadraticSolution SolveQuadratic(const QuadraticInput& input);

// What the screen's boxes show after a press: X1 (Text4), X2 (Text5), D (Text6), √D (Text7)
// and the note under them; a box with nothing to show is emptied, so no value of an earlier
// press stays.
struct QuadraticTexts {
  std::string x1, x2, d, root, note;
};
QuadraticTexts QuadraticBoxTexts(const QuadraticSolution& solution);

}  // namespace forecast
