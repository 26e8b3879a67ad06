// The worked examples of INTPROG0's Form9, Form10 and Form11, each once, with the answers
// they must give: used by the numeric, golden and screen tests alike. Some examples pin a mend
// of the method (the whole-number test, the choice of the cut's source row): the expected
// answer is the sound one, and the comment names the wrong answer (a fractional value, or no
// answer where there is one) that the mend keeps out.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ip/gomory_types.h"

namespace ip {

struct GomoryRowText {
  std::vector<std::string> coefficients;
  std::string relation;
  std::string rhs;
};

struct GomoryExample {
  std::string name;  // test name and golden file stem: letters, digits, "_"
  GomoryScreen screen;
  std::string title;
  bool maximise;
  std::string bigMFlag;
  std::vector<std::string> objective;
  std::vector<GomoryRowText> rows;
  // Expected answer.
  LinearEnd linearEnd;
  IntegerEnd integerEnd;
  std::vector<std::pair<int, double>> listed;  // (column, value) of the integer phase's listing
  double objectiveValue;
  int cuts;  // cuts appended; -1: not fixed
};

// The Zgh records of an example, as the entry screen Form8 saves them (boxes 30r+c).
lp::LinprogInput GomoryInputFor(const GomoryExample& e);

const std::vector<GomoryExample>& GomoryExamples();

}  // namespace ip
