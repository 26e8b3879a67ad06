// AHPEVAL0's reports: the standard model on Form4 and the mixed model on Form16. Every quoted
// text of the program's results lives here.
#pragma once

#include <string>

#include "core/report.h"
#include "decision/ahpeval_types.h"

namespace decision {

// The warning for an asymmetric pair of A (matrix 0) or Bk (matrix k).
std::string AsymmetryWarning(int matrix, int i, int j);

void WriteAhpReport(const AhpResult& result, core::Report& out);

}  // namespace decision
