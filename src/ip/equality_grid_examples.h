// The worked examples of INTPROG0's equality-grid solvers, each once, with the answers they
// must give: used by the numeric, golden and screen tests alike. Some examples pin a mend of
// the method (a point counts only when it satisfies every row; a fraction counts as whole only
// within 0.0001): the expected answer is the sound one, and the comment names the wrong
// answer that the mend keeps out.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ip/equality_grid_types.h"

namespace ip {

// The equality grid filled as the user types it: N, M, N0, objective and rows (each row's
// last text the right-hand side).
EqualityGridInput MakeEqualityGridInput(const std::string& title, const std::string& n0,
                                        const std::vector<std::string>& objective,
                                        const std::vector<std::vector<std::string>>& rows,
                                        const std::string& printFlag = "0");

struct EqualityGridExample {
  const char* name;
  EqualityGridInput input;
  // Form4
  CutOutcome cutOutcome;
  float linearObjective;                        // F of the linear optimum
  std::vector<std::pair<int, double>> linearX;  // decision variables listed, in order
  float cutObjective;                           // F of the integer solution
  std::vector<std::pair<int, double>> cutX;     // decision variables listed, in order
  // Form5
  BranchOutcome branchOutcome;
  float branchObjective;                        // S
  std::vector<std::pair<int, double>> branchX;  // records printed, in order
};

std::vector<EqualityGridExample> EqualityGridExamples();

// Names an example in a test's output (GoogleTest finds it beside the type).
void PrintTo(const EqualityGridExample& e, std::ostream* os);

}  // namespace ip
