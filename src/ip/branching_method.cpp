#include "ip/branching_method.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "ip/equality_form.h"
#include "ip/equality_grid_input.h"
#include "ip/integer_point.h"

namespace ip {

namespace {

constexpr double kNoBound = 99999;

// The current problem of a pattern: the texts are packed as columns are removed, and kept as
// texts, so each new right-hand side goes through its single-precision text.
struct PassState {
  int n = 0;
  std::vector<std::string> objective;          // [1..n]
  std::vector<std::vector<std::string>> rows;  // [1..m][1..n+1]
  std::vector<int> label;                      // [1..n]: the column in the problem as read
  int unfixed = 0;                    // decision variables not yet fixed: columns 1..unfixed
  int passes = 0;                     // passes done
  std::vector<BranchRecord> records;  // [1..n0]
};

// What a pass learns from its linear programme before the digit is applied.
struct PassAnalysis {
  core::SolveEnd status = core::SolveEnd::kOptimal;
  BasisSnapshot lp;
  bool allWhole = true;                           // no decision variable is fractional
  std::vector<std::pair<int, double>> wholeRows;  // (column, whole value) of the decision rows
  int chosen = 0;                                 // the column to fix
  double x = 0;                                   // its value, when fractional
  float wholeValue = 0;                           // its value, when whole
  bool digitMatters = false;                      // the chosen value is fractional
};

EqualityProblem Numbers(const PassState& s) {
  EqualityProblem problem;
  problem.n = s.n;
  problem.m = static_cast<int>(s.rows.size()) - 1;
  problem.cost.assign(s.n + 1, 0.0);
  for (int j = 1; j <= s.n; ++j) problem.cost[j] = core::ParseNumber(s.objective[j]);
  problem.row.assign(problem.m + 1, std::vector<double>());
  for (int i = 1; i <= problem.m; ++i) {
    problem.row[i].assign(s.n + 2, 0.0);
    for (int k = 1; k <= s.n + 1; ++k) problem.row[i][k] = core::ParseNumber(s.rows[i][k]);
  }
  return problem;
}

PassAnalysis Analyse(const PassState& s, int pivotCap) {
  PassAnalysis pass;
  const EqualityProblem numbers = Numbers(s);
  core::Tableau t = BuildEqualityTableau(numbers);
  pass.status = SolveEqualityLinear(t, numbers, pivotCap).end;
  if (pass.status != core::SolveEnd::kOptimal) return pass;
  pass.lp = Snapshot(t);
  const int unfixed = s.unfixed;
  // The variable fixed is that of the last decision row, whole or not.
  for (int i = 1; i <= pass.lp.m(); ++i) {
    const BasisRow& row = pass.lp.rows[i];
    const int c = row.column;
    if (c < 1 || c > unfixed) continue;
    const double x = row.value;
    const double whole = std::floor(x);
    const double f = x - whole;
    if (f < 0.0001 || f > 0.9999) {
      const double value = f < 0.0001 ? whole : whole + 1;
      pass.wholeRows.emplace_back(c, value);
      pass.chosen = c;
      pass.wholeValue = static_cast<float>(value);
      pass.digitMatters = false;
    } else {
      pass.allWhole = false;
      pass.chosen = c;
      pass.x = x;
      pass.digitMatters = true;
    }
  }
  return pass;
}

// Fixes column c at v and removes it: its column times v moves into the right-hand sides.
void Eliminate(PassState& s, int c, float v) {
  s.records.at(s.passes) = BranchRecord{s.label.at(c), v};
  s.label.erase(s.label.begin() + c);
  s.objective.erase(s.objective.begin() + c);
  for (size_t i = 1; i < s.rows.size(); ++i) {
    std::vector<std::string>& row = s.rows[i];
    // Taken off at the 15 digits the row holds before the single rounds it: the pass's rows are
    // judged exactly (core::BasisMeetsRows), and 12.6 - 6 x 2.1 in binary, -1.8E-15, would be
    // a gap that no point closes.
    const float b = static_cast<float>(
        core::SteppedValue(core::ParseNumber(row.at(s.n + 1)),
                           -static_cast<double>(v) * core::ParseNumber(row.at(c)), 1));
    row.at(s.n + 1) = core::NumberTextSingle(b);
    row.erase(row.begin() + c);
  }
  --s.n;
  --s.unfixed;
}

// The last decision variable (column 1) from the bounds that the rows give: false when its
// lower bound lies above its upper bound.
bool LastVariable(PassState& s, int n0) {
  double upper = kNoBound;
  double lower = kNoBound;
  bool hasLower = false;
  for (size_t i = 1; i < s.rows.size(); ++i) {
    const std::vector<std::string>& row = s.rows[i];
    const double c1 = core::ParseNumber(row.at(1));
    if (std::fabs(c1) < 0.00001) continue;
    float r = static_cast<float>(core::ParseNumber(row.at(s.n + 1)) / c1);
    for (int k = 2; k <= s.n; ++k) {
      if (core::ParseNumber(row.at(k)) < 0) r = -r;
    }
    if (r >= 0 && r < upper) upper = std::floor(r + 0.000001);
    if (r < 0) {
      const double size = std::fabs(static_cast<double>(r));
      double bound = std::floor(size);
      if (size - bound > 0.0001) bound += 1;
      if (!hasLower || bound > lower) lower = bound;
      hasLower = true;
    }
  }
  double x;
  if (!hasLower) {
    x = upper;
  } else if (std::fabs(upper - kNoBound) < 0.00001) {
    x = lower;
  } else if (lower > upper) {
    return false;
  } else {
    x = core::ParseNumber(s.objective.at(1)) > 0 ? upper : lower;
  }
  s.records.at(n0) = BranchRecord{s.label.at(1), static_cast<float>(x)};
  return true;
}

struct Leaf {
  uint32_t bits = 0;  // the digits the passes used; other digits 0
  float score = 0;
  std::vector<BranchRecord> records;
  std::vector<float> values;
  std::vector<RowCheck> check;
};

class Explorer {
 public:
  Explorer(const EqualityGridProblem& problem, const BranchingOptions& options)
      : problem_(problem),
        numbers_(ToEqualityProblem(problem)),
        options_(options),
        digits_(problem.n0 <= 1 ? 1 : problem.n0 - 1) {}

  // One pass of every pattern that has reached state `s` with the digits `bits`.
  void Visit(const PassState& s, uint32_t bits, uint32_t used, const PassAnalysis* known) {
    const PassAnalysis pass = known ? *known : Analyse(s, options_.pivotCap);
    if (pass.status != core::SolveEnd::kOptimal) {
      // A restricted programme that is infeasible ends its patterns without a score.
      if (pass.status == core::SolveEnd::kStepCap) capped_ = true;
      leaves_.push_back(BranchLeaf{used, bits, false, 0});
      return;
    }
    const int passNumber = s.passes + 1;
    if (pass.allWhole) {
      PassState done = s;
      int position = passNumber;
      for (const auto& [column, value] : pass.wholeRows) {
        done.records.at(position++) = BranchRecord{s.label.at(column), static_cast<float>(value)};
      }
      Finish(done, bits, used);
      return;
    }
    if (pass.digitMatters && passNumber <= digits_) {
      const uint32_t bit = uint32_t{1} << (passNumber - 1);
      Fix(s, pass, 0, bits, used | bit);
      Fix(s, pass, 1, bits | bit, used | bit);
    } else {
      Fix(s, pass, 0, bits, used);
    }
  }

  std::vector<BranchLeaf> leaves() const { return leaves_; }

  bool found() const { return found_; }
  const Leaf& best() const { return best_; }
  bool capped() const { return capped_; }

 private:
  void Fix(const PassState& s, const PassAnalysis& pass, int digit, uint32_t bits, uint32_t used) {
    PassState next = s;
    next.passes = s.passes + 1;
    const float v =
        pass.digitMatters ? static_cast<float>(std::floor(pass.x) + digit) : pass.wholeValue;
    Eliminate(next, pass.chosen, v);
    if (next.unfixed > 1) {
      Visit(next, bits, used, nullptr);
    } else if (next.unfixed == 1) {
      if (LastVariable(next, problem_.n0)) {
        Finish(next, bits, used);
      } else {
        leaves_.push_back(BranchLeaf{used, bits, false, 0});
      }
    } else {
      Finish(next, bits, used);  // one decision variable only: it was fixed by this pass
    }
  }

  // The pattern's point: its records, the slack columns completing the rows.
  void Finish(const PassState& s, uint32_t bits, uint32_t used) {
    leaves_.push_back(BranchLeaf{used, bits, false, 0});
    Leaf leaf;
    leaf.bits = bits;
    leaf.records = s.records;
    const int n0 = problem_.n0;
    leaf.values.assign(problem_.n + 1, 0.0f);
    float score = 0.0f;
    for (int k = 1; k <= n0; ++k) {
      const BranchRecord& record = s.records.at(k);
      if (record.label < 1) continue;
      if (record.value < 0) return;
      leaf.values.at(record.label) = record.value;
      score = static_cast<float>(static_cast<double>(score) + static_cast<double>(record.value) *
                                                                  problem_.cost.at(record.label));
    }
    float slackScore = 0.0f;
    if (!CompleteSlackColumns(numbers_, n0, options_.pivotCap, leaf.values, &slackScore,
                              &capped_)) {
      return;
    }
    leaf.check = CheckRows(numbers_, leaf.values);
    if (!AllRowsHold(leaf.check)) return;
    leaf.score = static_cast<float>(static_cast<double>(score) + slackScore);
    leaves_.back().counts = true;
    leaves_.back().score = leaf.score;
    if (!found_ || leaf.score > best_.score ||
        (leaf.score == best_.score && leaf.bits < best_.bits)) {
      best_ = std::move(leaf);
      found_ = true;
    }
  }

  const EqualityGridProblem& problem_;
  const EqualityProblem numbers_;
  const BranchingOptions options_;
  const int digits_;
  bool found_ = false;
  bool capped_ = false;
  Leaf best_;
  std::vector<BranchLeaf> leaves_;
};

}  // namespace

int PatternCount(int n0) { return n0 <= 1 ? 2 : 1 << (n0 - 1); }

int PatternDigit(int pattern, int pass) {
  if (pattern < 1 || pass < 1 || pass > 30) return 0;
  return ((pattern - 1) >> (pass - 1)) & 1;
}

const BranchLeaf* LeafOfPattern(const BranchingResult& result, int pattern) {
  if (pattern < 1 || pattern > result.patterns) return nullptr;
  const uint32_t bits = static_cast<uint32_t>(pattern - 1);
  for (const BranchLeaf& leaf : result.leaves) {
    if ((bits & leaf.usedDigits) == leaf.digits) return &leaf;
  }
  return nullptr;
}

BranchingResult SolveSequentialBranching(const EqualityGridProblem& problem,
                                         const BranchingOptions& options) {
  BranchingResult result;
  result.n = problem.n;
  result.m = problem.m;
  result.n0 = problem.n0;
  result.patterns = PatternCount(problem.n0);

  PassState start;
  start.n = problem.n;
  start.objective.assign(problem.n + 1, std::string());
  for (int j = 1; j <= problem.n; ++j) {
    start.objective[j] = problem.objectiveText[j].empty() ? "0" : problem.objectiveText[j];
  }
  start.rows = problem.rowText;
  start.label.assign(problem.n + 1, 0);
  for (int j = 1; j <= problem.n; ++j) start.label[j] = j;
  start.unfixed = problem.n0;
  start.records.assign(problem.n0 + 1, BranchRecord{});

  // The first pass is the same for every pattern: its linear optimum is the one reported.
  const PassAnalysis first = Analyse(start, options.pivotCap);
  switch (first.status) {
    case core::SolveEnd::kUnbounded:
      result.outcome = BranchOutcome::kUnbounded;
      return result;
    case core::SolveEnd::kInfeasible:
      result.outcome = BranchOutcome::kInfeasible;
      return result;
    case core::SolveEnd::kStepCap:
      result.outcome = BranchOutcome::kStepCap;
      return result;
    case core::SolveEnd::kOptimal:
      break;
  }
  result.linear = first.lp;

  Explorer explorer(problem, options);
  explorer.Visit(start, 0, 0, &first);
  result.someBranchCapped = explorer.capped();
  result.leaves = explorer.leaves();
  if (!explorer.found()) {
    result.outcome = BranchOutcome::kNoneFound;
    return result;
  }
  const Leaf& best = explorer.best();
  result.outcome = BranchOutcome::kFound;
  result.chosenPattern = static_cast<int>(best.bits) + 1;
  result.records = best.records;
  result.objective = best.score;
  result.values = best.values;
  result.check = best.check;
  return result;
}

}  // namespace ip
