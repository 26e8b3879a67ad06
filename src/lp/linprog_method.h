// LINPROG0's method: the box texts become a model, the model a big-M tableau, and the
// shared tableau engine solves it with each solver's rule. Pure functions; conventions in
// linprog_types.h.
#pragma once

#include <optional>
#include <vector>

#include "core/tableau_simplex.h"
#include "lp/linprog_types.h"

namespace lp {

// Pivot caps: the tableau and display programs stop after 100 steps and say so in red;
// the big-M solves stop after 1000, so that no solve runs without a bound.
inline constexpr int kTableauStepCap = 100;
inline constexpr int kBigMStepCap = 1000;

// The tableau and display programs let any check-row entry below (above) 0 enter; entries
// that only the rounding of earlier pivots keeps from 0 must not, or a column without a real
// gain could be called unbounded.
inline constexpr double kRoundingTolerance = 1e-9;

// Form4's constants.
inline constexpr double kBigMArtificialCost = 999999999.0;
inline constexpr double kCorrectedArtificialCost = 100000.0;
inline constexpr float kEnterTolerance = 0.0001f;
inline constexpr double kEqualTolerance = 0.001;
inline constexpr double kInequalityTolerance = 0.0001;

// The boxes' declared limits, one table for every solve button: n (1..28) and m (1..22) as
// whole numbers, the big-M flag, then the objective's n costs, the constraints' coefficients
// and their right-hand sides; a blank number box reads 0. The relations are the report's own
// check (a row whose relation is wrong is named there).
const std::vector<core::BoxLimit>& LinprogLimits();

// The rows of LinprogLimits that n and m alone hold: what the grid's colouring checks.
const std::vector<core::BoxLimit>& LinprogCountLimits();

// The sense as record 1 stores it: the entry screen writes "-1" (求极大 ticked) or "1"; a
// blank reads as minimise. Checked on the stored file only: on the entry screen it is a tick.
const std::vector<core::BoxLimit>& StoredSenseLimits();

// Every box the limits name, indexed by box number: the grid, then n, m, the flag and the sense.
std::vector<std::string> LinprogCells(const LinprogInput& input);

// The first box of `input` that breaks LinprogLimits() or StoredSenseLimits(); nullopt when
// all hold.
std::optional<core::BoxFault> CheckLimits(const LinprogInput& input);

// Whether `text` is a constraint's relation: "<", "=" or ">".
bool IsValidRelation(const std::string& text);

// The model of an input that CheckLimits passed.
LinprogModel BuildModel(const LinprogInput& input);

// The rest of a model whose n, m, sense, c, a, relation and rhs are set (from boxes or from a
// worksheet): the rows whose relation is not "<", "=" or ">", and the normalised rows.
void CompleteModel(LinprogModel& model);

// The engine's rule for each solver.
core::PrimalRule SolverRule(Solver solver, int nk);

// Checks the limits and the relations, then solves with the given solver. `cap` replaces
// the solver's pivot cap when above 0 (tests).
LinprogResult SolveLinprog(const LinprogInput& input, Solver solver, int cap = 0);

// The cost row of Form9 (maximisationForm: INTPROG0's cutting planes use it too) and
// Form12: the objective's costs, artificial columns charged 1000·B and, when the big-M flag
// is above 0, slack and surplus columns 100·B, B the largest |c(j)| and at least 1.
core::BigMCosts ScaledBigMCosts(const LinprogInput& input, const LinprogModel& model,
                                bool maximisationForm);

// The rows' sums a(i)·values as entered ([1..m]), and the first row that they break ("="
// beyond kEqualTolerance, "<" and ">" beyond kInequalityTolerance), 0 when every row holds.
std::vector<double> RowSums(const LinprogModel& model, const std::vector<double>& values);
int FirstFailingRow(const LinprogModel& model, const std::vector<double>& lhs);

// True when a maximisation: the sense text parses below 0.
bool IsMaximise(const std::string& sense);

}  // namespace lp
