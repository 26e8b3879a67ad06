// AHPEVAL0's worked examples, each once with its expected answer, for the numeric, golden and
// screen tests. Judgements are texts as a user types them: the lower triangles only (the
// entry screen's fill writes the rest), or in the mixed model the criteria row.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "decision/ahpeval_types.h"

namespace decision {

struct AhpExample {
  std::string name;  // test name and golden file stem
  AhpModel model;
  std::string title;
  int nc;
  int na;
  // Standard: row i = 2..nc of A's lower triangle, criteria[i-2][j-1] = a_ij (j < i).
  // Mixed: criteria[0] = the weights or scores of criteria 1..nc.
  std::vector<std::vector<std::string>> criteria;
  // alternatives[k-1]: the lower triangle of Bk, row by row (b21, b31, b32, b41, ...).
  std::vector<std::vector<std::string>> alternatives;
  // Boxes written after the fill (a file edited by hand), e.g. an asymmetric pair.
  std::vector<std::pair<int, std::string>> edits;
  // Expected answer.
  int best;
  std::vector<float> criteriaWeights;  // empty: not checked
};

inline void PrintTo(const AhpExample& e, std::ostream* os) { *os << e.name; }

const std::vector<AhpExample>& AhpExamples();

// The boxes as the entry screen saves them: counts, title, the typed triangles, the fill.
AhpInput AhpExampleInput(const AhpExample& e);

}  // namespace decision
