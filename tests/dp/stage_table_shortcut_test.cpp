// The stage-table engine stops trying decisions once none of the rest can win (a decision
// past the value table is worth 0 and its remainder only shrinks). This checks that the
// shortcut changes nothing: every table, answer, stop and CARGOLOAD report equals that of
// the plain engine kept below, which tries every decision up to the bound.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/report.h"
#include "core/stage_table.h"
#include "dp/cargoload_examples.h"
#include "dp/cargoload_method.h"
#include "dp/cargoload_report.h"

namespace {

using core::StageTableProblem;
using core::StageTableResult;

// The plain engine: steps 1 to 4 with every decision 0..bound tried at every state.
std::optional<int> NearestIndex(double position) {
  const auto whole = core::WholeNumber(position, core::WholeWidth::k32);
  if (!whole) return std::nullopt;
  return *whole;
}

std::optional<int> RemainderIndex(double position, bool roundDown) {
  if (!roundDown) return NearestIndex(position);
  const double whole = std::floor(position);
  if (!(whole >= -2147483648.0 && whole <= 2147483647.0)) return std::nullopt;
  return static_cast<int>(whole);
}

float PlainRemainder(double s, long long x, float a) {
  return static_cast<float>(s - static_cast<double>(x) * static_cast<double>(a));
}

StageTableResult PlainStageTable(const StageTableProblem& p) {
  StageTableResult result;
  const int n = p.n;
  const int b = p.b;
  result.stageTable = core::StageGrid(n + 4, b + 3);
  result.decisionTable = core::StageGrid(n + 4, b + 3);
  core::StageGrid& f = result.stageTable;
  core::StageGrid& d = result.decisionTable;
  for (int j = 1; j <= n; ++j) {
    const float a = p.weights[j];
    for (int s = 0; s <= b; ++s) {
      float best = 0.0f;
      bool first = p.keepNegativeTotals;
      const long long kmax = core::StageDecisionBound(s, a, p.epsilon);
      for (long long x = 0; x <= kmax; ++x) {
        const float r = PlainRemainder(s, x, a);
        if (p.stopAtNegativeRemainder && r < 0.0f) {
          result.outcome = core::StageTableOutcome::kNegativeRemainder;
          result.stop = core::StageTableStop{j, x, r, s, a, kmax};
          return result;
        }
        const auto entry = RemainderIndex(static_cast<double>(r) + 1.0, p.remainderRoundsDown);
        if (!entry || *entry < 0 || *entry > b + 1) continue;
        const float t = f.at(j, *entry) + p.values.value(j, x);
        if (first || t > best) {
          first = false;
          best = t;
          f.set(j + 1, s + 1, t);
          d.set(j + 1, s + 1, static_cast<float>(x));
        }
      }
    }
  }
  float maximum = p.keepNegativeTotals ? f.at(n + 1, 1) : 0.0f;
  int bestCapacity = 0;
  for (int s = 0; s <= b; ++s) {
    if (f.at(n + 1, s + 1) > maximum) {
      maximum = f.at(n + 1, s + 1);
      bestCapacity = s;
    }
  }
  result.maximum = maximum;
  result.bestCapacity = bestCapacity;
  int k = bestCapacity + 1;
  float z = maximum;
  for (int j = n; j >= 1; --j) {
    const long long x = NearestIndex(d.at(j + 1, k)).value_or(0);
    result.lines.push_back(core::StageLine{j, z, x});
    k = RemainderIndex(static_cast<double>(PlainRemainder(k, x, p.weights[j])),
                       p.remainderRoundsDown)
            .value_or(0);
    z = f.at(j, k);
  }
  result.outcome = core::StageTableOutcome::kSolved;
  return result;
}

void ExpectSameGrid(const core::StageGrid& a, const core::StageGrid& b, const char* name) {
  ASSERT_EQ(a.rows(), b.rows()) << name;
  ASSERT_EQ(a.entries(), b.entries()) << name;
  for (int row = 0; row < a.rows(); ++row) {
    for (int entry = 0; entry < a.entries(); ++entry) {
      ASSERT_EQ(a.at(row, entry), b.at(row, entry)) << name << " row " << row << " entry " << entry;
    }
  }
}

void ExpectSameResult(const StageTableResult& fast, const StageTableResult& plain) {
  ASSERT_EQ(fast.outcome, plain.outcome);
  ASSERT_EQ(fast.stop.has_value(), plain.stop.has_value());
  if (plain.stop) {
    EXPECT_EQ(fast.stop->stage, plain.stop->stage);
    EXPECT_EQ(fast.stop->decision, plain.stop->decision);
    EXPECT_EQ(fast.stop->remainder, plain.stop->remainder);
    EXPECT_EQ(fast.stop->capacity, plain.stop->capacity);
    EXPECT_EQ(fast.stop->maxDecision, plain.stop->maxDecision);
    return;  // the tables of a stopped run are not shown
  }
  EXPECT_EQ(fast.maximum, plain.maximum);
  EXPECT_EQ(fast.bestCapacity, plain.bestCapacity);
  ASSERT_EQ(fast.lines.size(), plain.lines.size());
  for (size_t i = 0; i < plain.lines.size(); ++i) {
    EXPECT_EQ(fast.lines[i].stage, plain.lines[i].stage);
    EXPECT_EQ(fast.lines[i].z, plain.lines[i].z);
    EXPECT_EQ(fast.lines[i].x, plain.lines[i].x);
  }
  ExpectSameGrid(fast.stageTable, plain.stageTable, "f");
  ExpectSameGrid(fast.decisionTable, plain.decisionTable, "D");
}

// CARGOLOAD's problem for a solved model, built as its method builds it.
StageTableProblem CargoLoadProblem(const dp::CargoLoadModel& m) {
  StageTableProblem problem;
  problem.n = m.n;
  problem.b = m.w;
  problem.weights = m.weight;
  problem.values = dp::CargoLoadValueTable(m);
  problem.epsilon = dp::kCargoLoadEpsilon;
  problem.stopAtNegativeRemainder = true;
  problem.remainderRoundsDown = true;
  return problem;
}

std::string ReportText(const dp::CargoLoadResult& r) {
  core::Report screen;
  dp::WriteCargoLoadReport(r, screen);
  return core::ReportToText(screen);
}

// Weights that stop on a rounding (0.3, 0.7), that are not whole (1.5, 0.25), that give
// long decision ranges (0.00128 at the limit of the model) and whole ones.
const char* const kWeights[] = {"1",    "2",   "3",   "5",       "0.3",   "0.7", "1.5",
                                "0.25", "0.1", "2.5", "0.00128", "0.013", "4",   "0.5"};

TEST(StageTableShortcut, CargoLoadReportsMatchThePlainEngine) {
  std::mt19937 rng(20261213);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  int stopped = 0;
  int solved = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    const bool byValue = pick(0, 2) == 0;
    const int kinds = pick(1, 6);
    std::vector<std::pair<std::string, std::string>> list;
    bool tiny = false;
    for (int i = 0; i < kinds; ++i) {
      std::string w = kWeights[pick(0, static_cast<int>(std::size(kWeights)) - 1)];
      if (w == "0.00128" && tiny)
        w = "0.5";  // one long range per case keeps the plain engine quick
      tiny = tiny || w == "0.00128";
      list.emplace_back(w, std::to_string(byValue ? pick(-5, 20) : pick(0, 60)));
    }
    const int limit = tiny ? pick(0, 12) : pick(0, 40);
    dp::CargoLoadExample e{
        "random", "随机", std::to_string(limit), byValue ? "1" : "0", list, "0", false, 0, {}};
    SCOPED_TRACE("trial " + std::to_string(trial));
    const dp::CargoLoadResult fast = dp::SolveCargoLoad(dp::CargoLoadExampleInput(e));
    ASSERT_NE(fast.outcome, dp::CargoLoadOutcome::kRefused);
    dp::CargoLoadResult plain = fast;
    plain.engine = PlainStageTable(CargoLoadProblem(fast.model));
    ExpectSameResult(fast.engine, plain.engine);
    EXPECT_EQ(ReportText(fast), ReportText(plain));
    (fast.outcome == dp::CargoLoadOutcome::kNegativeRemainder ? stopped : solved) += 1;
  }
  // Both roads were taken often enough to mean something.
  EXPECT_GT(stopped, 300);
  EXPECT_GT(solved, 300);
}

TEST(StageTableShortcut, SlowestAdmittedCargoLoadCaseMatchesThePlainEngine) {
  // Forty kinds at the smallest admitted weight (every state has 100,000 decisions).
  std::vector<std::pair<std::string, std::string>> kinds(40, {"0.00128", "20"});
  kinds[7] = {"0.00128", "128"};
  const dp::CargoLoadExample e{"slowest", "最慢", "128", "0", kinds, "0", false, 0, {}};
  const dp::CargoLoadResult fast = dp::SolveCargoLoad(dp::CargoLoadExampleInput(e));
  ASSERT_EQ(fast.outcome, dp::CargoLoadOutcome::kOptimal);
  dp::CargoLoadResult plain = fast;
  plain.engine = PlainStageTable(CargoLoadProblem(fast.model));
  ExpectSameResult(fast.engine, plain.engine);
  EXPECT_EQ(ReportText(fast), ReportText(plain));
}

// Other users of the engine: values that fall and go below 0, rounding to the nearest,
// negative totals kept, value tables shorter than the capacity.
TEST(StageTableShortcut, GeneralProblemsMatchThePlainEngine) {
  std::mt19937 rng(77);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int trial = 0; trial < 2000; ++trial) {
    StageTableProblem p;
    p.n = pick(1, 5);
    p.b = pick(0, 25);
    p.weights.push_back(0.0f);
    p.values = core::ValueTable(p.n);
    for (int j = 1; j <= p.n; ++j) {
      p.weights.push_back(pick(0, 3) == 0 ? pick(1, 9) * 0.1f : static_cast<float>(pick(1, 4)));
      const int tabulated = pick(0, p.b + 1);
      for (int x = 0; x < tabulated; ++x) p.values.set(j, x, static_cast<float>(pick(-6, 12)));
    }
    p.keepNegativeTotals = pick(0, 1) == 1;
    p.remainderRoundsDown = pick(0, 1) == 1;
    p.stopAtNegativeRemainder = pick(0, 3) == 0;
    SCOPED_TRACE("trial " + std::to_string(trial));
    ExpectSameResult(core::RunStageTable(p), PlainStageTable(p));
  }
}

}  // namespace
