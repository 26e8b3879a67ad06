// EQSOLVE's quadratic screen: AX² + BX + C = 0 from three typed coefficients, in double
// precision. The roots are computed without cancellation (the root of the larger magnitude
// from -B and the sign of B, the other from C / (A X1)), so B² ≫ 4AC keeps both roots
// accurate; A = 0 solves the linear equation BX + C = 0.
#pragma once

#include <optional>
#include <string>

namespace forecast {

inline constexpr double kQuadraticMaxValue = 1e15;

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

struct QuadraticFault {
  std::string box;  // "A", "B" or "C"
  std::string text;
};

struct QuadraticSolution {
  std::optional<QuadraticFault> fault;
  QuadraticCase kind = QuadraticCase::kRoots;
  double d = 0;     // B² - 4AC (A ≠ 0)
  double root = 0;  // √D (D ≥ 0)
  double x1 = 0, x2 = 0;
};

// Blank boxes read 0; a box that holds anything but a number within ±1E15 is refused.
QuadraticSolution SolveQuadratic(const QuadraticInput& input);

// What the screen's boxes show after a press: X1 (Text4), X2 (Text5), D (Text6), √D (Text7)
// and the note under them; a box with nothing to show is emptied, so no value of an earlier
// press stays.
struct QuadraticTexts {
  std::string x1, x2, d, root, note;
};
QuadraticTexts QuadraticBoxTexts(const QuadraticSolution& solution);

}  // namespace forecast
