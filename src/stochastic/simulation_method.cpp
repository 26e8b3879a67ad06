#include "stochastic/simulation_method.h"

#include <cmath>

#include "core/number_box.h"
#include "core/number_text.h"

namespace stochastic {

const SimulationLayout& QueueLayout() {
  static const SimulationLayout layout{
      "QUEUESIM", {1, 2, 13, "到达间隔"}, {28, 29, 12, "服务时间"}, 53, 30, {}};
  return layout;
}

const SimulationLayout& StockLayout() {
  static const SimulationLayout layout{"STOCKSIM",
                                       {1, 2, 12, "需求量"},
                                       {26, 27, 12, "交货时间"},
                                       51,
                                       0,
                                       {{52, "安全库存量"}, {53, "订货批量"}}};
  return layout;
}

std::string DigitsOfDraw(float draw) {
  const std::string text = core::NumberTextSingle(draw);
  return text.size() <= 2 ? std::string() : text.substr(2, 4);
}

std::string DrawDigits(core::RandomSource& source) { return DigitsOfDraw(source.Draw()); }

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

std::optional<SimulationLimitFault> CheckNumber(const std::vector<std::string>& texts, int box,
                                                const std::string& what, double lo, double hi,
                                                SimulationFault outside) {
  const std::string& text = core::BoxText(texts, box);
  const std::optional<double> value = core::BoxNumber(text, core::BlankBox::kZero);
  if (!value) return SimulationLimitFault{SimulationFault::kNotNumber, box, text, what};
  if (!(*value >= lo && *value <= hi)) return SimulationLimitFault{outside, box, text, what};
  return std::nullopt;
}

std::optional<SimulationLimitFault> CheckTable(const std::vector<std::string>& texts,
                                               const TableLayout& table) {
  const std::string& countText = core::BoxText(texts, table.countBox);
  const std::optional<int> rows = core::BoxWholeNumber(countText, 1, table.maxRows);
  if (!rows) {
    return SimulationLimitFault{SimulationFault::kRowCount, table.countBox, countText, table.name,
                                table.maxRows};
  }
  for (int r = 1; r <= *rows; ++r) {
    // A value is used rounded: anything that rounds into 0..max is accepted.
    if (auto fault = CheckNumber(texts, table.valueBox(r), table.name, -0.5, kMaxTableValue + 0.5,
                                 SimulationFault::kValueRange)) {
      return fault;
    }
    if (auto fault = CheckNumber(texts, table.percentBox(r), table.name, 0, 100,
                                 SimulationFault::kPercent)) {
      return fault;
    }
  }
  return std::nullopt;
}

DistTable BuildTable(const std::vector<std::string>& texts, const TableLayout& layout) {
  DistTable table;
  const int rows = static_cast<int>(core::ParseNumber(core::BoxText(texts, layout.countBox)));
  float sum = 0;  // the running sum is kept in single precision
  for (int r = 1; r <= rows; ++r) {
    const float value =
        static_cast<float>(core::ParseNumber(core::BoxText(texts, layout.valueBox(r))));
    sum += static_cast<float>(core::ParseNumber(core::BoxText(texts, layout.percentBox(r))));
    table.rows.push_back({Rounded(value), Rounded(sum)});
  }
  table.percentTotal = sum;
  return table;
}

}  // namespace

std::optional<SimulationLimitFault> CheckSimulationLimits(const SimulationLayout& layout,
                                                          const std::vector<std::string>& texts) {
  const std::string& stepsText = core::BoxText(texts, kCountBox);
  if (!core::BoxWholeNumber(stepsText, 1, kMaxSteps)) {
    return SimulationLimitFault{SimulationFault::kSteps, kCountBox, stepsText, {}};
  }
  if (auto fault = CheckTable(texts, layout.first)) return fault;
  if (auto fault = CheckTable(texts, layout.second)) return fault;
  for (const ParameterBox& parameter : layout.parameters) {
    if (auto fault = CheckNumber(texts, parameter.box, parameter.name, 0, kMaxTableValue,
                                 SimulationFault::kValueRange)) {
      return fault;
    }
  }
  return std::nullopt;
}

std::variant<SimulationLimitFault, SimulationSetup> PrepareSimulation(
    const SimulationLayout& layout, const std::vector<std::string>& texts) {
  if (auto fault = CheckSimulationLimits(layout, texts)) return *fault;
  SimulationSetup setup;
  setup.steps = static_cast<int>(core::ParseNumber(core::BoxText(texts, kCountBox)));
  setup.first = BuildTable(texts, layout.first);
  setup.second = BuildTable(texts, layout.second);
  for (const ParameterBox& parameter : layout.parameters) {
    // Input values are single precision.
    setup.parameters.push_back(
        static_cast<float>(core::ParseNumber(core::BoxText(texts, parameter.box))));
  }
  return setup;
}

std::vector<StepDraw> DrawSteps(const SimulationLayout& layout, const SimulationSetup& setup,
                                core::RandomSource& source) {
  for (int round = 0; round < layout.warmUpRounds; ++round) {
    for (int d = 0; d < kWarmUpDraws; ++d) source.Draw();
  }
  std::vector<StepDraw> draws;
  draws.reserve(static_cast<size_t>(setup.steps));
  for (int i = 1; i <= setup.steps; ++i) {
    StepDraw draw;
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
  return std::fabs(table.percentTotal - 100.0) > 0.005;
}

}  // namespace stochastic
