// LINPROG0: a linear programme of up to 28 variables and 22 constraints, solved by four
// big-M tableau solvers whose reports the results screens Form9, Form12, Form4 and Form5 show.
//
// Conventions: variables j = 1..n and constraint rows i = 1..m are 1-based. The programme
// arrives as the box texts of the entry grid (sA), box k in boxes[k] (boxes[0] unused), 30
// boxes a grid row: objective coefficient j in box j; row i's coefficient j in box 30i+j, its
// relation ("<", "=" or ">") in box 30i+n+1 and its right-hand side in box 30i+n+2. The sense
// text is "-1" for a maximisation and "1" for a minimisation. Tableau layout (all solvers):
// decision columns 1..n, one slack (+1, "<" row) or surplus (-1, ">" row) column per inequality
// row in row order n+1..nk, an artificial column nk+i per row, the right-hand side nk+m+1.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/bigm_model.h"
#include "core/box_limits.h"
#include "core/tableau_simplex.h"

namespace lp {

inline constexpr int kMaxVariables = 28;  // a grid row holds n coefficients, relation, rhs
inline constexpr int kMaxConstraints = 22;
inline constexpr int kGridColumns = 30;
inline constexpr int kBoxes = 690;  // boxes 1..690, gh records 2..139
inline constexpr int kLastRecord = 139;

// Record 1's counts, big-M flag and sense as the declared limits number them, past the grid.
inline constexpr int kVariablesCountBox = kBoxes + 1;    // Text1 "变量个数"
inline constexpr int kConstraintsCountBox = kBoxes + 2;  // Text3 "约束条件个数"
inline constexpr int kBigMFlagBox = kBoxes + 3;          // Text5 "大Ｍ标志"
inline constexpr int kSenseBox = kBoxes + 4;             // sy5, as the sense boxes stored it

inline int CoefficientBox(int row, int j) { return kGridColumns * row + j; }
inline int RelationBox(int row, int n) { return kGridColumns * row + n + 1; }
inline int RhsBox(int row, int n) { return kGridColumns * row + n + 2; }

// What a results screen reads: record 1 of the gh file, boxes 1..690, and the print flag
// that the entry screen's solve button set (it is not stored in the file).
struct LinprogInput {
  std::string variables;    // record 1 sy1: n as typed
  std::string constraints;  // sy2: m as typed
  std::string title;        // sy3
  std::string bigMFlag;     // sy4: above 0 charges slack and surplus columns (Form9, Form12)
  std::string sense;        // sy5: "-1" maximise, "1" minimise
  std::vector<std::string> boxes = std::vector<std::string>(kBoxes + 1);
  bool printCopy = false;  // sA(1998) below 0
};

// The four solvers, by the results screen that shows them.
enum class Solver {
  kTableau,    // Form9 "LP程序2": DCXF in maximisation form, check and speech
  kDisplay,    // Form12 "过程显示": minimisation form, every pivot shown
  kBigM,       // Form4 "线性规划求解": the big-M solve in single precision, check listing
  kCorrected,  // Form5 "修正求解": slack and surplus columns charged 3·C + 1000
};

// The programme as numbers. Rows keep the data as entered; the tableau is built from the
// normalised rows (a row with a negative right-hand side multiplied by -1, its relation
// flipped), which the constraint check never uses.
struct LinprogModel {
  int n = 0;
  int m = 0;
  bool maximise = false;
  std::vector<double> c;               // c[1..n]
  std::vector<std::vector<double>> a;  // a[i][1..n], i = 1..m
  std::vector<std::string> relation;   // relation[i] as entered
  std::vector<double> rhs;             // rhs[i]
  // The valid rows as the tableau takes them: normalised, costs c; a row with an invalid
  // relation reads "=" here and is never solved.
  core::LinearModel normalised;
  std::vector<int> invalidRows;  // rows whose relation is not "<", "=" or ">"
  int inequalities = 0;          // k; nk = n + k
};

enum class Outcome {
  kOptimal,         // listed under 最优解 (优化解 for Form5) and every row passes
  kCheckFailed,     // the values found break row checkRow: intermediate results only
  kArtificialLeft,  // an artificial column stayed in the basis above 0: not a solution
  kInfeasible,      // no point satisfies the constraints (proved by a phase-one solve)
  kUnbounded,
  kPrimalUnbounded,  // Form5: the corrected model has an optimum, the programme none
  kStepCap,          // the pivot cap was reached without an optimum
  kInvalidRelation,  // a relation other than "<", "=" or ">": nothing is solved
  kRefused,          // a limit of the data model: see LinprogResult::fault
};

struct PivotStep {
  core::PivotChoice choice;
  core::Tableau before;  // the tableau the display prints before the pivot
};

struct LinprogResult {
  Solver solver = Solver::kTableau;
  LinprogInput input;  // the boxes after the solver's zero fill
  Outcome outcome = Outcome::kRefused;
  std::optional<core::BoxFault> fault;
  LinprogModel model;

  core::RunEnd runEnd = core::RunEnd::kOptimal;  // how the solver's pivot loop ended
  int nk = 0;                                    // decision and slack/surplus columns
  int cap = 0;                                   // the pivot cap
  int pivots = 0;
  double slackCost = 0;  // the cost row's entry of every slack and surplus column
  double artificialCost = 0;
  bool showInitial = false;  // Form9: the initial tableau is printed (m < 5, flag not below 0)
  core::Tableau initial;
  core::Tableau final;           // the tableau where the run ended
  std::vector<PivotStep> steps;  // Form12 only

  // Form4 and Form5: the text tableau (sA) of the augmented model.
  std::vector<std::string> costTexts;              // costTexts[1..nk]
  std::vector<std::vector<std::string>> rowTexts;  // rowTexts[i][1..nk+1]
  std::vector<std::string> shownRelation;          // sR(i): "≤", "=", "≥" or as entered

  // The values found (when the run ended optimal): decision values[1..n] (0 when not in
  // the basis), and the listed variables in row order.
  std::vector<double> values;
  struct Listed {
    int column = 0;
    double value = 0;
  };
  std::vector<Listed> listed;
  double objective = 0;        // Form9/Form12: sum in double; Form4/Form5: F in single
  std::vector<double> rowLhs;  // lhs[i] with the values found

  int checkRow = 0;  // kCheckFailed: the first failing row
  double checkLhs = 0;
  bool speak = false;  // the report asks the screen to speak "error message "
};

}  // namespace lp
