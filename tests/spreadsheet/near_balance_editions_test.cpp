// The editions that solve rows by the big-M tableau, on transportation tables whose supplies
// and demands differ by less than 0.2 (tests/support/near_balance_cases.h), each read from an
// in-memory workbook as a student would lay it out: TRANSPORT1's table, LINPROG1's rows (both
// buttons) and INTPROG1's equations. A table that is not balanced exactly never gets an
// optimum, however small its gap against the amounts; one balanced exactly is solved, every
// value written or listed meeting the typed amounts.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "sheet_cells.h"
#include "spreadsheet/intprog1_edition.h"
#include "spreadsheet/linprog1_edition.h"
#include "spreadsheet/transport1_edition.h"
#include "spreadsheet/workbook/memory_workbook.h"
#include "support/near_balance_cases.h"
#include "transport/near_balance_random.h"

namespace spreadsheet {
namespace {

using near_balance::Case;

// A worksheet of number cells, each the value of a typed text (a spreadsheet keeps numbers),
// and text cells.
struct Cells {
  std::vector<sheet::CellValue> cells;
  void number(int row, int column, const std::string& typed) {
    cells.push_back(sheettest::Number(row, column, core::ParseNumber(typed)));
  }
  void text(int row, int column, const std::string& text) {
    cells.push_back(sheettest::Text(row, column, text));
  }
  std::unique_ptr<sheet::Workbook> Open() const {
    sheet::MemoryWorkbookApp app;
    EXPECT_EQ(app.create("SHEET9.XLS", cells), "");
    return app.open("SHEET9.XLS", sheet::Visibility::kHidden).workbook;
  }
};

std::vector<near_balance::Shipment> Plan(const Case& c,
                                         const std::vector<ip::ListedValue>& listed) {
  std::vector<near_balance::Shipment> plan;
  for (const ip::ListedValue& v : listed)
    plan.push_back(near_balance::ShipmentOfColumn(c, v.column, core::NumberText(v.value)));
  return plan;
}

class EditionsNearBalance : public testing::TestWithParam<Case> {};

// TRANSPORT1's table: A2 m, B2 n, row 3 the supplies then the demands, the costs below.
Transport1Result SolveTransport1Of(const Case& c) {
  const int m = static_cast<int>(c.supply.size()), n = static_cast<int>(c.demand.size());
  Cells sheet;
  sheet.number(2, 1, std::to_string(m));
  sheet.number(2, 2, std::to_string(n));
  for (int i = 1; i <= m; ++i) {
    sheet.number(3, i, c.supply[i - 1]);
    for (int j = 1; j <= n; ++j) sheet.number(3 + i, j, std::to_string(c.cost[i - 1][j - 1]));
  }
  for (int j = 1; j <= n; ++j) sheet.number(3, m + j, c.demand[j - 1]);
  return SolveTransport1(ReadTransport1Sheet(*sheet.Open()));
}

// The routes as TRANSPORT1 writes them.
std::vector<near_balance::Shipment> Routes(const Transport1Result& r) {
  std::vector<near_balance::Shipment> plan;
  for (const transport::Route& route : r.solve.routes)
    plan.push_back({route.i, route.j, core::NumberText(route.value)});
  return plan;
}

TEST_P(EditionsNearBalance, Transport1WritesNoPlanOffBalance) {
  const Case& c = GetParam();
  const Transport1Result r = SolveTransport1Of(c);
  ASSERT_FALSE(r.refusal) << *r.refusal;
  if (!c.balanced) {
    EXPECT_EQ(r.solve.outcome, transport::Outcome::kInfeasible);
    EXPECT_EQ(Transport1Texts(r).size(), 1u);  // the message alone, no route, no total
    return;
  }
  ASSERT_EQ(r.solve.outcome, transport::Outcome::kOptimal);
  EXPECT_EQ(near_balance::PlanBreak(c, Routes(r)), "");
}

// TRANSPORT1 (which compares the leaving ratios in double precision, so its bases may differ
// from TRANSPORT0's) on random tables at large amounts: a written plan meets every typed
// amount exactly and costs what a min-cost flow finds; an unbalanced table gets no plan.
TEST(EditionsNearBalanceProperty, Transport1PlansMeetTheTypedAmountsExactly) {
  std::mt19937 random(61003);
  for (int k = 0; k < 120; ++k) {
    const std::optional<near_balance::RandomTable> t = near_balance::RandomNearBalance(random, k);
    if (!t) continue;
    const Case& c = t->c;
    SCOPED_TRACE(c.name + ": supplies " + testing::PrintToString(c.supply) + ", demands " +
                 testing::PrintToString(c.demand));
    const Transport1Result r = SolveTransport1Of(c);
    ASSERT_FALSE(r.refusal) << *r.refusal;
    if (!c.balanced) {
      EXPECT_EQ(r.solve.outcome, transport::Outcome::kInfeasible);
      continue;
    }
    ASSERT_EQ(r.solve.outcome, transport::Outcome::kOptimal);
    EXPECT_EQ(near_balance::PlanBreak(c, Routes(r)), "");
    EXPECT_EQ(near_balance::PlanCost(c, Routes(r)), *t->least);
    if (HasFatalFailure()) return;
  }
}

// LINPROG1's rows: the objective minimised, every row an equation.
std::unique_ptr<sheet::Workbook> LinprogSheetOf(const Case& c) {
  const near_balance::Equalities e = near_balance::AsEqualities(c);
  const int n = static_cast<int>(e.cost.size()), m = static_cast<int>(e.rhs.size());
  Cells sheet;
  sheet.number(2, 1, std::to_string(n));
  sheet.number(2, 2, std::to_string(m));
  sheet.text(2, 3, "t");
  for (int j = 1; j <= n; ++j) sheet.number(3, j, e.cost[j - 1]);
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) sheet.number(3 + i, j, e.coefficients[i - 1][j - 1]);
    sheet.text(3 + i, n + 1, "=");
    sheet.number(3 + i, n + 2, e.rhs[i - 1]);
  }
  return sheet.Open();
}

TEST_P(EditionsNearBalance, Linprog1ReportsNoOptimumOffBalance) {
  const Case& c = GetParam();
  for (const LinprogAlgorithm algorithm : {LinprogAlgorithm::kOne, LinprogAlgorithm::kTwo}) {
    SCOPED_TRACE(algorithm == LinprogAlgorithm::kOne ? "算法1" : "算法2");
    const Linprog1Result r = SolveLinprog1(ReadLinprogSheet(*LinprogSheetOf(c)), algorithm);
    ASSERT_FALSE(r.fault) << r.fault->message;
    if (!c.balanced) {
      EXPECT_NE(r.solve.linearEnd, ip::LinearEnd::kOptimal);
      EXPECT_NE(r.solve.integerEnd, ip::IntegerEnd::kFound);
      continue;
    }
    ASSERT_EQ(r.solve.linearEnd, ip::LinearEnd::kOptimal);
    EXPECT_EQ(near_balance::PlanBreak(c, Plan(c, r.solve.linearListed)), "");
  }
}

// INTPROG1's equations: the objective maximised (the costs negated), every column whole.
TEST_P(EditionsNearBalance, Intprog1WritesNoPointOffBalance) {
  const Case& c = GetParam();
  const near_balance::Equalities e = near_balance::AsEqualities(c);
  const int n = static_cast<int>(e.cost.size()), m = static_cast<int>(e.rhs.size());
  Cells sheet;
  sheet.number(2, 1, std::to_string(n));
  sheet.number(2, 2, std::to_string(m));
  sheet.number(2, 3, std::to_string(n));
  for (int j = 1; j <= n; ++j) sheet.number(3, j, "-" + e.cost[j - 1]);
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) sheet.number(3 + i, j, e.coefficients[i - 1][j - 1]);
    sheet.number(3 + i, n + 1, e.rhs[i - 1]);
  }
  const IntprogInput input = ReadIntprogSheet(*sheet.Open());
  ASSERT_FALSE(CheckIntprogLimits(input));
  const ip::CuttingPlaneResult r = SolveIntprog(MakeIntprogProblem(input));
  if (c.balanced) {
    EXPECT_NE(r.outcome, ip::CutOutcome::kInfeasible);
  } else {
    EXPECT_EQ(r.outcome, ip::CutOutcome::kInfeasible);
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, EditionsNearBalance, testing::ValuesIn(near_balance::Cases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace spreadsheet
