/*
 * Turns the typed boxes of either simulation into checked inputs and random draws. Each layout is
 * built once, with its limits derived from its own tables and parameters. CheckSimulationLimits
 * and PrepareSimulation test the texts against those limits, and PrepareSimulation then reads N,
 * both cumulative tables and the parameters through the same limit rows. DrawSteps discards the
 * warm-up draws and splits each later draw into digits that pick a row from each table.
 */
#include "stochastic/simulation_method.h"

#include "core/number_box.h"
#include "core/number_text.h"

namespace stochastic {

namespace {

// The limits are computed from the finished layout's tables and parameters, so they are filled in
// last, after the rest of the aggregate is set.
SimulationLayout WithLimits(SimulationLayout layout) {
  layout.limits = SimulationLimits(layout);
  return layout;
}

}  // namespace

const SimulationLayout& QueueLayout() {
  static const SimulationLayout layout =
      WithLimits({"QUEUESIM",
                  {1, 2, 13, "到达间隔", "顾客到达分布表的组数"},
                  {28, 29, 12, "服务时间", "服务时间分布表的组数"},
                  53,
                  30,
                  {},
                  {}});
  return layout;
}

const SimulationLayout& StockLayout() {
  static const SimulationLayout layout =
      WithLimits({"STOCKSIM",
                  {1, 2, 12, "需求量", "需求量概率分布表的组数"},
                  {26, 27, 12, "交货时间", "交货时间概率分布表的组数"},
                  51,
                  0,
                  {{52, "安全库存量"}, {53, "订货批量"}},
                  {}});
  return layout;
}

std::string DigitsOfDraw(float draw) {
  const std::string text = core::NumberTextSingle(draw);
  // substr(2, 4) takes at most four characters from the third on, so a longer text loses its tail.
  return text.size() <= 2 ? std::string() : text.substr(2, 4);
}

std::string DrawDigits(core::RandomSource& source) { return DigitsOfDraw(source.Draw()); }

// Strictly greater: with cumulatives 30, 70, 100, the number 29 picks the first row, 30 the second
// and 99 the third, while a number at or above the last cumulative falls through to 0.
int32_t PickRow(const DistTable& table, double number) {
  for (const TableRow& row : table.rows) {
    if (row.cumulative > number) return row.value;
  }
  return 0;
}

namespace {

// The nearest whole number, halves to the even neighbour; the callers keep values well
// inside 32 bits.
int32_t Rounded(double value) { return *core::WholeNumber(value, core::WholeWidth::k32); }

// The row of `limits` that checks `box`.
void AddTableRows(const TableLayout& table, std::vector<core::BoxLimit>& rows) {
  using core::BoxHolds;
  // Each table adds three rows: its count, checked 1..maxRows, then a value row and a percentage
  // row for row 1 whose runCountBox and rowStride of 2 carry them over the rows the count
  // announces.
  const std::string member = "第{k}组" + table.name;
  rows.push_back({.box = table.countBox,
                  .name = table.countName,
                  .holds = BoxHolds::kWhole,
                  .lo = 1,
                  .hi = static_cast<double>(table.maxRows),
                  .wholeFromSingle = true});
  // A value is read in single precision and used rounded to a whole number: anything that
  // rounds into 0..max is accepted.
  rows.push_back({.box = table.valueBox(1),
                  .name = member,
                  .holds = BoxHolds::kWhole,
                  .lo = 0,
                  .hi = kMaxTableValue,
                  .width = core::WholeWidth::k32,
                  .wholeFromSingle = true,
                  .runCountBox = table.countBox,
                  .rowStride = 2});
  rows.push_back({.box = table.percentBox(1),
                  .name = member + "的概率",
                  .lo = 0,
                  .hi = 100,
                  .single = true,
                  .runCountBox = table.countBox,
                  .rowStride = 2});
}

DistTable BuildTable(const std::vector<std::string>& texts, const SimulationLayout& layout,
                     const TableLayout& table) {
  DistTable built;
  // The boxes are read through the same limit rows that checked them, so each value is rounded the
  // way the check accepted it.
  const core::BoxLimit& count = core::RowAt(layout.limits, table.countBox);
  const core::BoxLimit& value = core::RowAt(layout.limits, table.valueBox(1));
  const core::BoxLimit& percent = core::RowAt(layout.limits, table.percentBox(1));
  const int rows = static_cast<int>(core::BoxValue(count, texts));
  float sum = 0;  // the running sum is kept in single precision
  double typedSum = 0;
  for (int r = 1; r <= rows; ++r) {
    const float typed = static_cast<float>(core::BoxValue(percent, texts, r));
    // Each cumulative is the running single-precision sum rounded halves to even: typed 33.3,
    // 33.3, 33.4 give 33, 67, 100.
    sum += typed;
    // The total compared with 100 adds each percentage's printed decimal, apart from the float sum
    // that builds the cumulatives.
    typedSum += core::PrintedSingleValue(typed);
    built.rows.push_back({static_cast<int32_t>(core::BoxValue(value, texts, r)), Rounded(sum)});
  }
  built.percentTotal = core::PrintedValue(typedSum);
  return built;
}

}  // namespace

// PrepareSimulation and BuildTable find rows by box with RowAt, so every box they read needs its
// row here; the order decides which fault is reported first.
std::vector<core::BoxLimit> SimulationLimits(const SimulationLayout& layout) {
  // N and the row counts, like every input, are read in single precision, then rounded.
  std::vector<core::BoxLimit> rows = {{.box = kCountBox,
                                       .name = "模拟次数",
                                       .holds = core::BoxHolds::kWhole,
                                       .lo = 1,
                                       .hi = kMaxSteps,
                                       .wholeFromSingle = true}};
  AddTableRows(layout.first, rows);
  AddTableRows(layout.second, rows);
  for (const ParameterBox& parameter : layout.parameters) {
    // Input values are single precision.
    rows.push_back({.box = parameter.box,
                    .name = parameter.name,
                    .lo = 0,
                    .hi = kMaxTableValue,
                    .blank = core::BlankBox::kZero,
                    .single = true});
  }
  return rows;
}

std::optional<core::BoxFault> CheckSimulationLimits(const SimulationLayout& layout,
                                                    const std::vector<std::string>& texts) {
  return core::CheckBoxes(layout.limits, texts);
}

std::variant<core::BoxFault, SimulationSetup> PrepareSimulation(
    const SimulationLayout& layout, const std::vector<std::string>& texts) {
  // Checking first means every box read below lies within its limits.
  if (auto fault = CheckSimulationLimits(layout, texts)) return *fault;
  SimulationSetup setup;
  setup.steps = static_cast<int>(core::BoxValue(core::RowAt(layout.limits, kCountBox), texts));
  setup.first = BuildTable(texts, layout, layout.first);
  setup.second = BuildTable(texts, layout, layout.second);
  for (const ParameterBox& parameter : layout.parameters) {
    setup.parameters.push_back(core::BoxValue(core::RowAt(layout.limits, parameter.box), texts));
  }
  return setup;
}

std::vector<StepDraw> DrawSteps(const SimulationLayout& layout, const SimulationSetup& setup,
                                core::RandomSource& source) {
  // The warm-up draws come before any step, so a scripted source needs warmUpRounds × kWarmUpDraws
  // leading values, as WithWarmUp supplies.
  for (int round = 0; round < layout.warmUpRounds; ++round) {
    for (int d = 0; d < kWarmUpDraws; ++d) source.Draw();
  }
  std::vector<StepDraw> draws;
  draws.reserve(static_cast<size_t>(setup.steps));
  for (int i = 1; i <= setup.steps; ++i) {
    StepDraw draw;
    // Digits "7055" give firstNumber 70, secondNumber 55 (left unrounded) and randomNumber 7055; a
    // draw printed " .7" gives "7", so firstNumber is 7, not 70.
    draw.digits = DrawDigits(source);
    draw.firstNumber = Rounded(core::ParseNumber(draw.digits.substr(0, 2)));
    draw.secondNumber = core::ParseNumber(draw.digits.size() > 2 ? draw.digits.substr(2, 2) : "");
    draw.randomNumber = Rounded(core::ParseNumber(draw.digits));
    draw.firstValue = PickRow(setup.first, draw.firstNumber);
    draw.secondValue = PickRow(setup.second, draw.secondNumber);
    draws.push_back(std::move(draw));
  }
  return draws;
}

bool PercentagesMissHundred(const DistTable& table) {
  // 100 ± 0.005 as decimals, as the total is: a total of 99.995 is within, however typed.
  constexpr double kLowest = 99.995, kHighest = 100.005;
  return table.percentTotal < kLowest || table.percentTotal > kHighest;
}

}  // namespace stochastic
