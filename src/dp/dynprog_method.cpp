#include "dp/dynprog_method.h"

#include <cfloat>
#include <cmath>
#include <vector>

#include "core/number_box.h"
#include "core/number_text.h"

namespace dp {

namespace {

// The rows of DynprogLimits, in order.
enum Row { kCountRow, kWeightRow, kCapacityRow, kCoefficientRow, kExponentRow };

// The largest total of values allowed, a little below the single-precision maximum so
// that the rounding of single-precision sums cannot reach infinity.
constexpr double kLargestTotal = 0.999 * FLT_MAX;

// The largest decision a stage can take at the full capacity (at most b). Decisions
// beyond it are never tried, so the value table stops there and no value that cannot be
// taken has to fit in single precision.
long long TopDecision(int b, float a) { return core::StageDecisionBound(b, a, kDynprogEpsilon); }

double TermValue(int c, int p, long long x) {
  // std::pow(0, 0) is 1, so 0 to the power 0 counts as 1.
  return static_cast<double>(c) * std::pow(static_cast<double>(x), static_cast<double>(p));
}

// The model of boxes that CheckLimits has passed.
DynprogModel ReadModel(const DynprogInput& input) {
  const std::vector<core::BoxLimit>& rows = DynprogLimits();
  const std::vector<std::string> cells = DynprogCells(input);
  DynprogModel model;
  model.count = core::BoxValue(rows[kCountRow], cells);
  const int n = static_cast<int>(model.count);
  model.n = n;
  model.capacity = core::BoxValue(rows[kCapacityRow], cells, n + 1);
  model.b = static_cast<int>(model.capacity);
  model.a.assign(n + 1, 0.0f);
  model.c.assign(n + 1, 0);
  model.p.assign(n + 1, 0);
  for (int j = 1; j <= n; ++j) {
    model.a[j] = static_cast<float>(core::BoxValue(rows[kWeightRow], cells, j));
    model.c[j] = static_cast<int>(core::BoxValue(rows[kCoefficientRow], cells, j));
    model.p[j] = static_cast<int>(core::BoxValue(rows[kExponentRow], cells, j));
  }
  return model;
}

}  // namespace

const std::vector<core::BoxLimit>& DynprogLimits() {
  using core::BlankBox;
  using core::BoxHolds;
  using core::WholeRounding;
  using core::WholeWidth;
  static const std::vector<core::BoxLimit> rows = {
      {.box = kDynprogCountBox,
       .name = "变量个数",
       .holds = BoxHolds::kWhole,
       .lo = 1,
       .hi = kDynprogMaxVariables,
       .rounding = WholeRounding::kExact},
      {.box = 1,
       .name = "约束不等式中X{k}的系数",
       .holds = BoxHolds::kWhole,
       .lo = 1,
       .width = WholeWidth::k32,
       .rounding = WholeRounding::kExact,
       .runCountBox = kDynprogCountBox},
      {.box = 1,
       .name = "约束不等式右端常数",
       .holds = BoxHolds::kWhole,
       .lo = 0,
       .hi = kDynprogMaxCapacity,
       .blank = BlankBox::kZero,
       .rounding = WholeRounding::kExact,
       .afterCountBox = kDynprogCountBox},
      // c_j and p_j side by side: a run of n boxes two apart, each; 16 bits, halves to even.
      {.box = DynprogCoefficientBox(1),
       .name = "目标函数中X{k}的系数",
       .holds = BoxHolds::kWhole,
       .runCountBox = kDynprogCountBox,
       .rowStride = 2},
      {.box = DynprogExponentBox(1),
       .name = "目标函数中X{k}的幂指数",
       .holds = BoxHolds::kWhole,
       .lo = 0,
       .runCountBox = kDynprogCountBox,
       .rowStride = 2},
  };
  return rows;
}

std::vector<std::string> DynprogCells(const DynprogInput& input) {
  return core::BoxCells(input.cells, {{kDynprogCountBox, input.count}});
}

std::optional<core::BoxFault> CheckLimits(const DynprogInput& input) {
  return core::CheckBoxes(DynprogLimits(), DynprogCells(input));
}

int TermBeyondSingle(const DynprogModel& model) {
  double largestTotal = 0;  // every stage's largest |value|, added up: the sums stay finite
  for (int j = 1; j <= model.n; ++j) {
    // |c*x^p| grows with x, so the largest decision gives the largest value.
    largestTotal += std::fabs(TermValue(model.c[j], model.p[j], TopDecision(model.b, model.a[j])));
    if (!std::isfinite(largestTotal) || largestTotal > kLargestTotal) return j;
  }
  return 0;
}

core::ValueTable DynprogValueTable(const DynprogModel& model) {
  core::ValueTable values(model.n);
  for (int j = 1; j <= model.n; ++j) {
    const long long top = TopDecision(model.b, model.a[j]);
    for (long long x = 0; x <= top; ++x) {
      values.set(j, static_cast<int>(x), static_cast<float>(TermValue(model.c[j], model.p[j], x)));
    }
  }
  return values;
}

DynprogResult SolveDynprog(const DynprogInput& input) {
  DynprogResult result;
  result.input = input;
  result.fault = CheckLimits(input);
  if (result.fault) {
    result.outcome = Outcome::kRefused;
    return result;
  }
  result.model = ReadModel(input);
  result.termBeyondSingle = TermBeyondSingle(result.model);
  if (result.termBeyondSingle != 0) {
    result.outcome = Outcome::kRefused;
    return result;
  }
  const int n = result.model.n;

  core::StageTableProblem problem;
  problem.n = n;
  problem.b = result.model.b;
  problem.weights = result.model.a;
  problem.values = DynprogValueTable(result.model);
  problem.epsilon = kDynprogEpsilon;
  // A term c*x^0 with c < 0 is worth c at every decision: the maximum must count it.
  problem.keepNegativeTotals = true;
  result.engine = core::RunStageTable(problem);
  // Within the limits the engine accepts every problem; a refusal would be a fault here.
  result.outcome = result.engine.outcome == core::StageTableOutcome::kSolved ? Outcome::kOptimal
                                                                             : Outcome::kRefused;
  return result;
}

bool DynprogWantsPrinterCopy(const DynprogInput& input) {
  return core::ParseNumber(input.printFlag) == 1.0;
}

}  // namespace dp
