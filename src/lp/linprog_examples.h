// LINPROG0's worked examples, each once with its expected answer, for the numeric, golden
// and screen tests. Texts are as a user would type them into the boxes.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "lp/linprog_types.h"

namespace lp {

struct LinprogRowText {
  std::vector<std::string> coefficients;
  std::string relation;
  std::string rhs;
};

struct LinprogExample {
  std::string name;  // test name and golden file stem: letters, digits, "_"
  Solver solver;
  std::string title;
  bool maximise;
  std::string bigMFlag;
  std::vector<std::string> objective;
  std::vector<LinprogRowText> rows;
  bool printCopy;
  // Expected answer.
  Outcome outcome;
  std::vector<std::pair<int, double>> listed;  // (column, value); empty: not unique
  double objective_value;
  int failedRow;  // kCheckFailed
};

const std::vector<LinprogExample>& LinprogExamples();

// The boxes of an example as the entry screen keeps them.
LinprogInput LinprogExampleInput(const std::string& title, bool maximise,
                                 const std::string& bigMFlag,
                                 const std::vector<std::string>& objective,
                                 const std::vector<LinprogRowText>& rows);

LinprogInput LinprogExampleInput(const LinprogExample& e);

// Names an example in a test's output (GoogleTest finds it beside the type).
void PrintTo(const LinprogExample& e, std::ostream* os);

}  // namespace lp
