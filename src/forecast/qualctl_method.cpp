#include "forecast/qualctl_method.h"

#include <cmath>

#include "core/number_box.h"
#include "core/number_text.h"

namespace forecast {

namespace {

std::optional<int> ValueCount(const std::string& text) {
  if (!core::BoxNumber(text, core::BlankBox::kRefused)) return std::nullopt;
  const auto whole = core::WholeNumber(core::ParseNumber(text), core::WholeWidth::k16);
  if (!whole || *whole < kQualMinValues || *whole > kQualMaxValues) return std::nullopt;
  return *whole;
}

std::optional<double> Value(const std::string& text) {
  const std::optional<double> v = core::BoxNumber(text, core::BlankBox::kZero);
  if (!v || std::fabs(*v) > kQualMaxValue) return std::nullopt;
  return v;
}

// Nearest whole number, a half to the even neighbour, as every chart place is rounded.
double RoundEven(double v) { return std::nearbyint(v); }

}  // namespace

std::optional<QualLimitFault> CheckQualLimits(const QualInput& input) {
  const std::optional<int> n = ValueCount(input.count);
  if (!n) return QualLimitFault{QualFault::kCount, kQualCountBox, input.count};
  for (int k = 1; k <= *n; ++k) {
    const std::string& text = core::BoxText(input.cells, k);
    if (!Value(text)) return QualLimitFault{QualFault::kValue, k, text};
  }
  return std::nullopt;
}

double QualLineY(double sigmas) {
  return RoundEven(kQualCentreY - sigmas * kQualThreeSigmaTwips / 3.0);
}

QualResult SolveQualityChart(const QualInput& input) {
  QualResult r;
  r.input = input;
  r.fault = CheckQualLimits(input);
  if (r.fault) return r;
  r.n = *ValueCount(input.count);
  float sum = 0;
  for (int k = 1; k <= r.n; ++k) {
    r.values.push_back(static_cast<float>(*Value(core::BoxText(input.cells, k))));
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
