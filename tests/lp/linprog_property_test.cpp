// Every solver of LINPROG0 on a few hundred small random programmes (feasible, infeasible and
// unbounded), against the vertex enumeration of lp_brute_force.h: a result presented as the
// optimum is feasible and optimal for the model that the solver states; "unbounded" and
// "infeasible" are true; and the report heads values as the optimum exactly then.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>

#include "core/number_text.h"
#include "core/report.h"
#include "lp/linprog_examples.h"
#include "lp/linprog_method.h"
#include "lp/linprog_report.h"
#include "lp_brute_force.h"
#include "lp_random_programme.h"

namespace {

using lp::Outcome;
using lp::Solver;
using lp_test::Random;
using lp_test::RandomProgramme;
using lp_test::Verdict;

struct Case {
  Solver solver;
  bool chargeSlack;  // Form9/Form12: the big-M flag set
  std::string name;
};

std::string Name(const testing::TestParamInfo<Case>& info) { return info.param.name; }
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The model each solver optimises, beside the programme as entered (lp_test::Minimised): the
// big-M flag (Form9, Form12) and the corrected solve (Form5) charge every slack and surplus
// unit; that charge is linear in x once the row's sign is known.
double SlackCharge(const lp::LinprogModel& model, Solver solver, bool chargeSlack) {
  if (solver == Solver::kCorrected) {
    float largest = 0;
    for (int j = 1; j <= model.n; ++j)
      largest = std::max(largest, static_cast<float>(std::fabs(model.c[j])));
    return core::ParseNumber(core::NumberTextSingle(static_cast<float>(3.0 * largest + 1000.0)));
  }
  if ((solver == Solver::kTableau || solver == Solver::kDisplay) && chargeSlack) {
    double bb = 1;
    for (int j = 1; j <= model.n; ++j) bb = std::max(bb, std::fabs(model.c[j]));
    return 100 * bb;
  }
  return 0;
}

// Minimised cost of the solver's model at x; its linear part goes into p.cost.
lp_test::Programme SolverModel(const lp::LinprogModel& model, double charge, double* constant) {
  lp_test::Programme p = lp_test::Minimised(model);
  *constant = 0;
  for (const lp_test::Row& row : p.rows) {
    if (row.relation == '=') continue;
    const double sign = row.relation == '<' ? -1.0 : 1.0;  // slack b - ax, surplus ax - b
    for (int j = 0; j < p.n; ++j) p.cost[j] += charge * sign * row.a[j];
    *constant -= charge * sign * row.rhs;
  }
  return p;
}

// The programme in one line, for the failure message.
std::string Describe(const lp::LinprogModel& model) {
  std::string text = model.maximise ? "max" : "min";
  for (int j = 1; j <= model.n; ++j) text += " " + core::PlainNumberText(model.c[j]);
  for (int i = 1; i <= model.m; ++i) {
    text += " |";
    for (int j = 1; j <= model.n; ++j) text += " " + core::PlainNumberText(model.a[i][j]);
    text += " " + model.relation[i] + " " + core::PlainNumberText(model.rhs[i]);
  }
  return text;
}

bool HeadsOptimum(const lp::LinprogResult& r) {
  core::Report report;
  lp::WriteLinprogReport(r, report);
  const std::string text = core::ReportToText(report);
  const char* heading = r.solver == Solver::kCorrected ? "优化解" : "最优解";
  return text.find(heading) != std::string::npos;
}

class LinprogProperty : public testing::TestWithParam<Case> {};

TEST_P(LinprogProperty, ReportedOptimaAreFeasibleAndOptimal) {
  const Case& c = GetParam();
  Random rnd{std::mt19937(20240607u + static_cast<unsigned>(c.solver) * 7u + c.chargeSlack)};
  std::map<Verdict, int> kinds;
  int nonAnswers = 0;
  for (int trial = 0; trial < 400; ++trial) {
    lp::LinprogInput input = RandomProgramme(rnd);
    if (c.chargeSlack) input.bigMFlag = "1";
    const lp::LinprogResult r = lp::SolveLinprog(input, c.solver);
    ASSERT_NE(r.outcome, Outcome::kRefused);
    const lp_test::Programme asEntered = lp_test::Minimised(r.model);
    double constant = 0;
    const lp_test::Programme model =
        SolverModel(r.model, SlackCharge(r.model, c.solver, c.chargeSlack), &constant);
    const lp_test::BruteResult truth = lp_test::SolveByVertices(asEntered);
    const lp_test::BruteResult modelTruth = lp_test::SolveByVertices(model);
    ++kinds[truth.verdict];
    SCOPED_TRACE("trial " + std::to_string(trial) + ": " + Describe(r.model));

    EXPECT_EQ(HeadsOptimum(r), r.outcome == Outcome::kOptimal);
    switch (r.outcome) {
      case Outcome::kOptimal: {
        ASSERT_EQ(modelTruth.verdict, Verdict::kOptimal);
        // The big-M flag's charge is the user's own model; the corrected solve's is not.
        if (!c.chargeSlack) {
          EXPECT_NE(truth.verdict, Verdict::kUnbounded);
        }
        EXPECT_TRUE(lp_test::Satisfies(
            asEntered, std::vector<double>(r.values.begin() + 1, r.values.end()), 1e-6));
        const double found =
            lp_test::Cost(model, std::vector<double>(r.values.begin() + 1, r.values.end()));
        EXPECT_NEAR(found, modelTruth.value, 1e-6 * (1 + std::fabs(modelTruth.value)));
        // The objective line shows c·x with the entered sign (single precision in Form4/5).
        double cx = 0;
        for (int j = 1; j <= r.model.n; ++j) cx += r.model.c[j] * r.values[j];
        EXPECT_NEAR(r.objective, cx, 1e-5 * (1 + std::fabs(cx)));
        break;
      }
      case Outcome::kUnbounded:
        EXPECT_EQ(modelTruth.verdict, Verdict::kUnbounded);
        EXPECT_EQ(truth.verdict, Verdict::kUnbounded);
        break;
      case Outcome::kPrimalUnbounded:
        EXPECT_EQ(truth.verdict, Verdict::kUnbounded);
        break;
      case Outcome::kInfeasible:
        EXPECT_EQ(truth.verdict, Verdict::kInfeasible);
        break;
      case Outcome::kCheckFailed:
      case Outcome::kArtificialLeft:
      case Outcome::kStepCap:
        // Not an answer; the report says so. With these small data the big M dominates, so
        // only a programme without a feasible point ends here, unless the big-M flag charges
        // the slack columns a tenth of the artificial cost: then the report's advice to change
        // the big M on the data screen is the way on.
        ++nonAnswers;
        if (!c.chargeSlack) {
          EXPECT_EQ(truth.verdict, Verdict::kInfeasible)
              << "outcome " << static_cast<int>(r.outcome);
        }
        break;
      default:
        ADD_FAILURE() << "unexpected outcome " << static_cast<int>(r.outcome);
    }
    if (truth.verdict == Verdict::kInfeasible) {
      EXPECT_NE(r.outcome, Outcome::kOptimal);
      EXPECT_NE(r.outcome, Outcome::kUnbounded);
    }
  }
  // The sample holds every kind of programme.
  EXPECT_GE(kinds[Verdict::kOptimal], 60);
  EXPECT_GE(kinds[Verdict::kInfeasible], 40);
  EXPECT_GE(kinds[Verdict::kUnbounded], 40);
  RecordProperty("non_answers", nonAnswers);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Solvers, LinprogProperty,
    testing::Values(Case{Solver::kTableau, false, "Form9"}, Case{Solver::kTableau, true, "Form9_slack_charged"},
                    Case{Solver::kDisplay, false, "Form12"},
                    Case{Solver::kDisplay, true, "Form12_slack_charged"},
                    Case{Solver::kBigM, false, "Form4"}, Case{Solver::kCorrected, false, "Form5"}),
    Name);
// clang-format on

}  // namespace
