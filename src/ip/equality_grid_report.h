// Texts that INTPROG0's two equality-grid results screens (Form4 and Form5) share: the screen's
// font, the red lines for refused input and for the solvers' ends, the X(j)= items and the
// constraint check under an integer solution.
#pragma once

#include <string>
#include <vector>

#include "core/report.h"
#include "ip/equality_grid_types.h"

namespace ip {

// Both screens print in 宋体, 12 points, bold.
void StartEqualityGridScreen(core::Report& screen);

// The 87 "=" line and "解无界!! 请检查原始数据.".
void WriteUnboundedLines(core::Report& screen);
// Red lines for a problem whose rows cannot all hold and for a loop that reached its cap;
// the texts alone (without the screen's indent) serve the spreadsheet edition too.
void WriteNoFeasibleSolution(core::Report& screen);
void WriteStepCap(CapStage stage, core::Report& screen);
std::string UnboundedText();
std::string NoFeasibleSolutionText();
std::string StepCapText(CapStage stage);

// "    X(j)=" for basic column j.
std::string XLabel(int column);

// The check of each row at the reported point: the row's coefficients, the sum at the
// point and the right-hand side, in blue at 10 points; a row that does not hold is red and
// marked. `values` holds the entered columns [1..n].
void WriteConstraintCheck(const EqualityGridProblem& problem, const std::vector<RowCheck>& check,
                          core::Report& screen);

}  // namespace ip
