// EQSOLVE's report on the linear system: every text the results screen prints lives in
// eqsolve_report.cpp.
#pragma once

#include <string>

#include "core/report.h"
#include "forecast/eqsolve_golden.h"
#include "forecast/eqsolve_types.h"

namespace forecast {

// The load: the coefficient matrix, one equation a line, and a line of hyphens. A refused
// system prints one red line naming the box.
void WriteEqEcho(const EqSystem& system, core::Report& out);

// One press of "直接分解法": x1..xn one a line, or the red note that a pivot is zero.
void WriteDirectBlock(const EqSystem& system, const DirectSolution& solution, core::Report& out);

// One press of "高斯消去法": the values in the order of the pivot steps, three a line, or
// "无有界解".
void WriteGaussBlock(const GaussSolution& solution, core::Report& out);

// The golden-section screen's drawing. "开始": six empty lines, the hint block, then the
// first row; each drop: the next row. A row is the interval's line, its four values (the
// first row in the default number form, later rows by "####.#") and eight circles at a, t1,
// t2 and b.
void WriteGoldenStart(const GoldenState& state, core::Report& out);
void WriteGoldenRow(const GoldenState& state, core::Report& out);

// What the boxes f1, f2, t1 and t2 show.
struct GoldenTexts {
  std::string f1, f2, t1, t2;
};
GoldenTexts GoldenBoxTexts(const GoldenState& state);

// Why a drop button does nothing.
std::string GoldenDropRefusal(const GoldenState& state);
// The golden-section page's box of presses holds something other than S, L, R and blanks.
std::string GoldenPressesFaultMessage(int box, const std::string& text);

}  // namespace forecast
