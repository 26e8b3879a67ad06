// The worked examples of INTPROG0's old solvers, each once, with the answers they must
// give: used by the numeric, golden and screen tests alike. Where the unmended method would give
// an unsound answer (a fractional or infeasible point reported as the integer solution),
// the expected answer here is the sound one; the comment says what it would print.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ip/intprog_old_types.h"

namespace ip {

// The old entry grid filled as the user types it: N, M, N0, objective and rows (each row's
// last text the right-hand side).
OldIpInput MakeOldIpInput(const std::string& title, const std::string& n0,
                          const std::vector<std::string>& objective,
                          const std::vector<std::vector<std::string>>& rows,
                          const std::string& printFlag = "0");

struct OldIpExample {
  const char* name;
  OldIpInput input;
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

std::vector<OldIpExample> OldIpExamples();

// Names an example in a test's output (GoogleTest finds it beside the type).
void PrintTo(const OldIpExample& e, std::ostream* os);

}  // namespace ip
