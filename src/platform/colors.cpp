#include "platform/colors.h"

#include <algorithm>
#include <cmath>

namespace platform {

QColor ColorFromRgb(core::Rgb rgb) {
  return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

QColor ColorFromBgr(uint32_t bgr) { return ColorFromRgb(core::RgbFromBgr(bgr)); }

std::array<double, 3> LinearRgb(const QColor& c) {
  const auto channel = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return {channel(c.redF()), channel(c.greenF()), channel(c.blueF())};
}

QColor FromLinearRgb(const std::array<double, 3>& rgb) {
  const auto channel = [](double v) {
    v = std::clamp(v, 0.0, 1.0);
    return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
  };
  return QColor::fromRgbF(static_cast<float>(channel(rgb[0])), static_cast<float>(channel(rgb[1])),
                          static_cast<float>(channel(rgb[2])));
}

QColor ScaledInLinearLight(const QColor& colour, double k) {
  const std::array<double, 3> rgb = LinearRgb(colour);
  return FromLinearRgb({rgb[0] * k, rgb[1] * k, rgb[2] * k});
}

double RelativeLuminance(const QColor& colour) {
  const std::array<double, 3> rgb = LinearRgb(colour);
  return 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsLargeText(const QFont& font) {
  return font.pointSizeF() >= 18 || (font.bold() && font.pointSizeF() >= 14);
}

QColor ReadableInk(const QColor& ink, const QColor& back, double least) {
  if (ContrastRatio(ink, back) >= least) return ink;
  const double inkLight = RelativeLuminance(ink);
  // The most luminance a text may have to stand out from `back` by `least`.
  const double most = (RelativeLuminance(back) + 0.05) / least - 0.05;
  if (most <= 0 || inkLight <= 0) return Qt::black;
  // Plain red darkened to the readable red: the least a failing colour is darkened by.
  static const double kReadableShade =
      RelativeLuminance(ReadableRed()) / RelativeLuminance(QColor(Qt::red));
  double k = std::min(kReadableShade, most / inkLight);
  QColor shade = ScaledInLinearLight(ink, k);
  // Channels are rounded to whole steps: a shade that rounds up past the contrast goes on
  // down a little.
  while (ContrastRatio(shade, back) < least && k > 1e-3) {
    k *= 0.97;
    shade = ScaledInLinearLight(ink, k);
  }
  return ContrastRatio(shade, back) >= least ? shade : QColor(Qt::black);
}

}  // namespace platform
