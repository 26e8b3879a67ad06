#include "forecast/qualctl_method.h"

#include <cmath>

namespace forecast {

namespace {

// Every box the limits name, indexed by box number: the values as stored, n from record 1.
std::vector<std::string> QualCells(const QualInput& input) {
  return core::BoxCells(input.cells, {{kQualCountBox, input.count}});
}

// Nearest whole number, a half to the even neighbour, as every chart place is rounded.
double RoundEven(double v) { return std::nearbyint(v); }

}  // namespace

const std::vector<core::BoxLimit>& QualLimits() {
  // clang-format off
  static const std::vector<core::BoxLimit> rows = {
      {.box = kQualCountBox, .name = "数据个数", .holds = core::BoxHolds::kWhole,
       .lo = kQualMinValues, .hi = kQualMaxValues, .width = core::WholeWidth::k16},
      {.box = 1, .name = "第{k}个采样数据", .single = true, .runCountBox = kQualCountBox},
  };
  // clang-format on
  return rows;
}

std::optional<core::BoxFault> CheckQualLimits(const QualInput& input) {
  return core::CheckBoxes(QualLimits(), QualCells(input));
}

double QualLineY(double sigmas) {
  return RoundEven(kQualCentreY - sigmas * kQualThreeSigmaTwips / 3.0);
}

QualResult SolveQualityChart(const QualInput& input) {
  QualResult r;
  r.input = input;
  r.fault = CheckQualLimits(input);
  if (r.fault) return r;
  // The rows of QualLimits, in order: the count, the values.
  const std::vector<core::BoxLimit>& rows = QualLimits();
  const std::vector<std::string> cells = QualCells(input);
  r.n = static_cast<int>(core::BoxValue(rows[0], cells));
  float sum = 0;
  for (int k = 1; k <= r.n; ++k) {
    r.values.push_back(static_cast<float>(core::BoxValue(rows[1], cells, k)));
    sum += r.values.back();
  }
  r.mean = sum / static_cast<float>(r.n);
  float ss = 0;
  for (const float x : r.values) ss += (r.mean - x) * (r.mean - x);
  r.variance = ss / static_cast<float>(r.n - 1);
  r.sd = std::sqrt(static_cast<double>(r.variance));

  // Points 200 twips apart while they reach no further than x 11000; a longer sample is
  // spread evenly over the same width, so every value is drawn.
  const int fit = static_cast<int>((kQualRight - kQualFirstPointX) / kQualPointStep) + 1;
  r.spread = r.n > fit;
  const double step = r.spread ? (kQualRight - kQualFirstPointX) / (r.n - 1) : kQualPointStep;
  for (int k = 1; k <= r.n; ++k) {
    QualPoint p;
    p.x = RoundEven(kQualFirstPointX + step * (k - 1));
    if (r.sd > 0) {
      const float scaled = (r.values[k - 1] - r.mean) * 2900.0f / 3.0f;
      p.y = RoundEven(kQualCentreY - scaled / r.sd);
    } else {
      p.y = kQualCentreY;
    }
    r.points.push_back(p);
  }
  return r;
}

}  // namespace forecast
