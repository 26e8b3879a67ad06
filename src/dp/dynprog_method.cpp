#include "dp/dynprog_method.h"

#include <cfloat>
#include <cmath>
#include <vector>

#include "core/number_box.h"
#include "core/number_text.h"

namespace dp {

namespace {

const std::string& Cell(const DynprogInput& input, int box) {
  return core::BoxText(input.cells, box);
}

// Every box the method reads: a blank box counts as 0; letters or any
// other text that is not one number break the box's limit (rather than read as 0).
std::optional<double> Number(const std::string& text) {
  return core::BoxNumber(text, core::BlankBox::kZero);
}

// The largest total of values allowed, a little below the single-precision maximum so
// that the rounding of single-precision sums cannot reach infinity.
constexpr double kLargestTotal = 0.999 * FLT_MAX;

bool IsWhole(double v) { return std::isfinite(v) && v == std::floor(v); }

DynprogLimitFault Fault(DynprogFault kind, int j, int box, const std::string& text) {
  DynprogLimitFault fault;
  fault.fault = kind;
  fault.j = j;
  fault.box = box;
  fault.text = text;
  return fault;
}

// The largest decision a stage can take at the full capacity (at most b). Decisions
// beyond it are never tried, so the value table stops there and no value that cannot be
// taken has to fit in single precision.
long long TopDecision(int b, float a) { return core::StageDecisionBound(b, a, kDynprogEpsilon); }

double TermValue(int c, int p, long long x) {
  // std::pow(0, 0) is 1, so 0 to the power 0 counts as 1.
  return static_cast<double>(c) * std::pow(static_cast<double>(x), static_cast<double>(p));
}

// Reads the model without checking; CheckLimits decides whether it may be used.
DynprogModel ReadModel(const DynprogInput& input, int n) {
  DynprogModel model;
  model.count = core::ParseNumber(input.count);
  model.n = n;
  model.capacity = core::ParseNumber(Cell(input, n + 1));
  model.b = core::WholeNumber(model.capacity, core::WholeWidth::k32).value_or(0);
  model.a.assign(n + 1, 0.0f);
  model.c.assign(n + 1, 0);
  model.p.assign(n + 1, 0);
  for (int j = 1; j <= n; ++j) {
    model.a[j] = static_cast<float>(core::ParseNumber(Cell(input, j)));
    const double c = core::ParseNumber(Cell(input, DynprogCoefficientBox(j)));
    const double p = core::ParseNumber(Cell(input, DynprogExponentBox(j)));
    model.c[j] = core::WholeNumber(c, core::WholeWidth::k16).value_or(0);
    model.p[j] = core::WholeNumber(p, core::WholeWidth::k16).value_or(0);
  }
  return model;
}

// A number box taken as a 16-bit whole number (halves to even), or empty.
std::optional<int32_t> Whole16(const std::string& text) {
  const std::optional<double> v = Number(text);
  if (!v) return std::nullopt;
  return core::WholeNumber(*v, core::WholeWidth::k16);
}

}  // namespace

std::optional<DynprogLimitFault> CheckLimits(const DynprogInput& input) {
  const auto n = core::BoxWholeNumber(input.count, 1, kDynprogMaxVariables, core::BlankBox::kZero);
  if (!n) return Fault(DynprogFault::kCount, 0, kDynprogCountBox, input.count);
  std::vector<float> a(static_cast<size_t>(*n) + 1, 0.0f);
  for (int j = 1; j <= *n; ++j) {
    const std::optional<double> typed = Number(Cell(input, j));
    a[j] = typed ? static_cast<float>(*typed) : 0.0f;
    if (!typed || !IsWhole(*typed) || *typed < 1 || !std::isfinite(a[j])) {
      return Fault(DynprogFault::kWeight, j, j, Cell(input, j));
    }
  }
  const std::string& capacity = Cell(input, *n + 1);
  const auto b = core::BoxWholeNumber(capacity, 0, kDynprogMaxCapacity, core::BlankBox::kZero);
  if (!b) return Fault(DynprogFault::kCapacity, 0, *n + 1, capacity);

  double largestTotal = 0;  // every stage's largest |value|, added up: the sums stay finite
  for (int j = 1; j <= *n; ++j) {
    const int cBox = DynprogCoefficientBox(j);
    const int pBox = DynprogExponentBox(j);
    const auto c = Whole16(Cell(input, cBox));
    if (!c) return Fault(DynprogFault::kCoefficient, j, cBox, Cell(input, cBox));
    const auto p = Whole16(Cell(input, pBox));
    if (!p || *p < 0) return Fault(DynprogFault::kExponent, j, pBox, Cell(input, pBox));
    // |c*x^p| grows with x, so the largest decision gives the largest value.
    const double largest = std::fabs(TermValue(*c, *p, TopDecision(*b, a[j])));
    largestTotal += largest;
    if (!std::isfinite(largestTotal) || largestTotal > kLargestTotal) {
      DynprogLimitFault fault = Fault(DynprogFault::kValueRange, j, cBox, Cell(input, cBox));
      fault.secondBox = pBox;
      fault.secondText = Cell(input, pBox);
      return fault;
    }
  }
  return std::nullopt;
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
  const int n = static_cast<int>(core::ParseNumber(input.count));
  result.model = ReadModel(input, n);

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
