// TRANSPORT0's method: the table becomes an equality programme (core/bigm_model.h), the
// programme a big-M tableau of text cells, and the shared engine solves it. ASSIGN solves its
// table through the same programme and rules. Pure functions; conventions in
// transport_types.h.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/bigm_model.h"
#include "transport/transport_types.h"

namespace transport {

// The big-M cost that the programs start from.
inline constexpr double kBaseBigM = 100000.0;
// Costs and amounts beyond this magnitude are outside the data model of both programs and
// their editions (their declared limits): the big-M cost must stay far above them within the
// 15 digits of a text cell.
inline constexpr double kMaxDataMagnitude = 1e9;

// How TRANSPORT0 and ASSIGN hold their tableau: every cell a text cell; an artificial value
// counts as 0 up to 1e-9 of the right-hand sides' sum, as the rounding of the pivots leaves
// about 1e-12 of their size where exact arithmetic has 0.
inline constexpr core::BigMForm kTextCellForm{core::CellRule::kText15, 1e-9, core::RhsScale::kSum};

// A big-M cost that no cost of the model can beat: at least kBaseBigM, and above every dual
// value of the model. A transportation or assignment basis is a spanning tree of its rows, so
// a dual value is a sum of at most m costs: 2·m·(largest |cost|) + 1 is above all of them, and
// then no optimum of the big-M model keeps an artificial above 0 unless the model has no
// feasible point.
double BigMFor(const core::LinearModel& programme);

// The tableau's costs for a programme that minimises c: kMinimise keeps c and charges the
// artificial columns +bigM; kMaximise maximises -c and charges them -bigM.
core::BigMCosts TableauCosts(const core::LinearModel& programme, core::SenseForm form, double bigM);

// Engine rules shared by both programs: the check row is recomputed for the decision columns
// and the right-hand side only; artificial columns never enter; the ratio search starts at
// infinity, so a long step is never taken for an unbounded problem. The entering test reads
// the check row in single precision as long as the big-M cost is the base one (its entries
// are then whole numbers below 2^24 for whole-number data); a larger big-M is read in double.
core::PrimalRule EqualityRule(const core::LinearModel& programme, double bigM, core::SenseForm form,
                              double pivotTolerance);

// A pivot cap that no run of a sound model reaches: a guard against a degenerate cycle.
int StepCapFor(const core::LinearModel& programme);

// The entry table's declared limits for each solve button: M ("行数") 1..22 and N ("列数")
// 1..29, each rounded to a 16-bit whole number, halves to the even neighbour; the costs; for a
// transportation problem the supplies (column N+1) and demands (row M+1), not below 0 (an
// assignment takes them as 1). Every box read is typed; |value| at most kMaxDataMagnitude.
const std::vector<core::BoxLimit>& TransportLimits(ProblemKind kind);

// The rows of TransportLimits that M and N alone hold (the same for either kind): what the
// colouring checks, and what TableSize reads.
const std::vector<core::BoxLimit>& TransportCountLimits();

// The boxes the limits read, by number: the table's 690, then M and N.
std::vector<std::string> TransportCells(const TransportInput& input);

// The first box of `input` that breaks TransportLimits(input.kind); nullopt when all hold.
std::optional<core::BoxFault> CheckLimits(const TransportInput& input);

// M and N as typed, when both hold their declared limits; nullopt otherwise.
std::optional<std::pair<int, int>> TableSize(const std::string& rows, const std::string& columns);

// The programme of a checked input: minimise the total cost, x(i,j) in column (i-1)N+j,
// supply rows then demand rows, every row an equation.
core::LinearModel BuildProgramme(int m, int n, const std::vector<std::vector<double>>& cost,
                                 const std::vector<double>& supply,
                                 const std::vector<double>& demand);

// The balance test: the demands and the supplies each added as their typed decimals add up;
// the table is balanced when the totals differ by less than kBalanceTolerance (totals exactly
// 0.2 apart in decimal are unbalanced, whatever their size).
bool Balanced(const TransportTable& table, double* demandTotal, double* supplyTotal);

// Solves a checked table by the big-M simplex on text cells with `rules`: sets the result's
// demand and supply totals, and an unbalanced table's outcome kUnbalanced; a balanced one's
// bigM, cap, pivots, final tableau, total, outcome (kOptimal, kInfeasible, kUnbounded or
// kStepCap) and what goes with it (routes, artificialRow, unboundedColumn).
void SolveTable(const TransportTable& table, const TransportSolveRules& rules, TransportResult& r);

// Checks the limits, that an assignment's table is square (kNotSquare otherwise) and the
// balance, then solves. `cap` replaces the pivot cap when above 0
// (tests).
TransportResult SolveTransport(const TransportInput& input, int cap = 0);

}  // namespace transport
