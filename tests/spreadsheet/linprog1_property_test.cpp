// LINPROG1's workbook path on LINPROG0's random programmes (tests/lp/lp_random_programme.h):
// each is written into an in-memory workbook in the edition's layout (a maximisation with its
// costs negated, since the sheet's objective is minimised), read, solved by both algorithms
// and judged by the vertex enumeration of lp_brute_force.h. A linear optimum the report heads
// as such is feasible and optimal; "unbounded" and "infeasible" are true; "算法2" never
// heads a vertex it stopped short at; an integer optimum is a whole, non-negative point of
// the rows, no better than the linear optimum.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "../lp/lp_brute_force.h"
#include "../lp/lp_random_programme.h"
#include "core/report.h"
#include "lp/linprog_method.h"
#include "sheet_cells.h"
#include "spreadsheet/linprog1_edition.h"
#include "spreadsheet/workbook/memory_workbook.h"

namespace spreadsheet {
namespace {

using ip::IntegerEnd;
using ip::LinearEnd;
using lp_test::Verdict;
using sheettest::Number;
using sheettest::Text;

// The programme in the edition's layout, minimised.
std::vector<sheet::CellValue> SheetCells(const lp::LinprogModel& model) {
  std::vector<sheet::CellValue> cells = {Number(2, 1, model.n), Number(2, 2, model.m),
                                         Text(2, 3, "随机")};
  const double sense = model.maximise ? -1.0 : 1.0;
  for (int j = 1; j <= model.n; ++j) cells.push_back(Number(3, j, sense * model.c[j] + 0.0));
  for (int i = 1; i <= model.m; ++i) {
    for (int j = 1; j <= model.n; ++j) cells.push_back(Number(3 + i, j, model.a[i][j]));
    cells.push_back(Text(3 + i, model.n + 1, model.relation[i]));
    cells.push_back(Number(3 + i, model.n + 2, model.rhs[i]));
  }
  return cells;
}

std::vector<double> Values(const std::vector<ip::ListedValue>& listed, int n) {
  std::vector<double> x(static_cast<size_t>(n), 0.0);  // 0-based, as the enumeration
  for (const ip::ListedValue& v : listed) x.at(static_cast<size_t>(v.column - 1)) = v.value;
  return x;
}

class Linprog1Property : public testing::TestWithParam<LinprogAlgorithm> {};

TEST_P(Linprog1Property, ReportedOptimaAreFeasibleAndOptimal) {
  const LinprogAlgorithm algorithm = GetParam();
  lp_test::Random rnd{std::mt19937(20261213u)};
  std::map<Verdict, int> kinds;
  int optima = 0;
  int integerOptima = 0;
  for (int trial = 0; trial < 400; ++trial) {
    const lp::LinprogModel model = lp::BuildModel(lp_test::RandomProgramme(rnd));
    sheet::MemoryWorkbookApp app;
    ASSERT_EQ(app.create("LINPROG9.XLS", SheetCells(model)), "");
    sheet::OpenedWorkbook opened = app.open("LINPROG9.XLS", sheet::Visibility::kHidden);
    ASSERT_TRUE(opened.workbook);
    const Linprog1Result r = SolveLinprog1(ReadLinprogSheet(*opened.workbook), algorithm);
    ASSERT_FALSE(r.fault);
    const lp_test::Programme p = lp_test::Minimised(model);
    const lp_test::BruteResult truth = lp_test::SolveByVertices(p);
    ++kinds[truth.verdict];
    core::Report report;
    WriteLinprog1Report(r, report);
    const std::string text = core::ReportToText(report);
    SCOPED_TRACE("trial " + std::to_string(trial) + "\n" + text);

    const LinearEnd end = r.solve.linearEnd;
    EXPECT_EQ(text.find("最优解：") != std::string::npos, end == LinearEnd::kOptimal);
    switch (end) {
      case LinearEnd::kOptimal: {
        ++optima;
        ASSERT_EQ(truth.verdict, Verdict::kOptimal);
        const std::vector<double> x = Values(r.solve.linearListed, model.n);
        EXPECT_TRUE(lp_test::Satisfies(p, x, 1e-6));
        EXPECT_NEAR(lp_test::Cost(p, x), truth.value, 1e-6 * (1 + std::fabs(truth.value)));
        EXPECT_NEAR(r.solve.linearObjective, truth.value, 1e-6 * (1 + std::fabs(truth.value)));
        break;
      }
      case LinearEnd::kUnbounded:
        EXPECT_EQ(truth.verdict, Verdict::kUnbounded);
        break;
      case LinearEnd::kInfeasible:
        EXPECT_EQ(truth.verdict, Verdict::kInfeasible);
        break;
      case LinearEnd::kStoppedShort:
        EXPECT_EQ(algorithm, LinprogAlgorithm::kTwo);
        break;
      case LinearEnd::kCheckFailed:
      case LinearEnd::kArtificialLeft:
        // Not an answer, and the report says so; with these small data the big M
        // dominates, so "算法1" ends here only on a programme without a feasible point.
        if (algorithm == LinprogAlgorithm::kOne) {
          EXPECT_EQ(truth.verdict, Verdict::kInfeasible);
        }
        EXPECT_EQ(r.solve.integerEnd, IntegerEnd::kNotRun);
        break;
      default:
        ADD_FAILURE() << "unexpected end " << static_cast<int>(end);
    }
    if (r.solve.integerEnd == IntegerEnd::kFound) {
      ++integerOptima;
      EXPECT_NE(text.find("整数最优解"), std::string::npos);
      const std::vector<double> x = Values(r.solve.listed, model.n);
      EXPECT_TRUE(lp_test::Satisfies(p, x, 1e-6));
      for (double v : x) EXPECT_EQ(v, std::round(v));
      // A whole point costs no less than the linear optimum.
      EXPECT_GE(lp_test::Cost(p, x), truth.value - 1e-6 * (1 + std::fabs(truth.value)));
      EXPECT_NEAR(r.solve.objective, lp_test::Cost(p, x),
                  1e-6 * (1 + std::fabs(lp_test::Cost(p, x))));
    } else {
      EXPECT_EQ(text.find("整数最优解"), std::string::npos);
    }
  }
  EXPECT_GE(kinds[Verdict::kOptimal], 60);
  EXPECT_GE(kinds[Verdict::kInfeasible], 40);
  EXPECT_GE(kinds[Verdict::kUnbounded], 40);
  if (algorithm == LinprogAlgorithm::kOne) {
    EXPECT_EQ(optima, kinds[Verdict::kOptimal]);  // every bounded feasible programme solved
    EXPECT_GE(integerOptima, 20);
  }
  RecordProperty("optima", optima);
}

INSTANTIATE_TEST_SUITE_P(Algorithms, Linprog1Property,
                         testing::Values(LinprogAlgorithm::kOne, LinprogAlgorithm::kTwo),
                         [](const testing::TestParamInfo<LinprogAlgorithm>& info) {
                           return std::string(info.param == LinprogAlgorithm::kOne ? "Algorithm1"
                                                                                   : "Algorithm2");
                         });

}  // namespace
}  // namespace spreadsheet
