#include "platform/scroll_bar_style.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>
#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

// How far apart thumb and track stand (a ratio of relative luminances, as for a control's
// parts; 3 is the least, and the track's real shade varies a little with the style).
constexpr double kThumbContrast = 4;

// A colour's channels in linear light, and back.
std::array<double, 3> Linear(const QColor& c) {
  const auto channel = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return {channel(c.redF()), channel(c.greenF()), channel(c.blueF())};
}

QColor FromLinear(const std::array<double, 3>& rgb) {
  const auto channel = [](double v) {
    v = std::clamp(v, 0.0, 1.0);
    return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
  };
  return QColor::fromRgbF(static_cast<float>(channel(rgb[0])), static_cast<float>(channel(rgb[1])),
                          static_cast<float>(channel(rgb[2])));
}

double Luminance(const std::array<double, 3>& rgb) {
  return 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
}

class ClearThumbStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar) {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
      return;
    }
    // The track a shade darker than the bar's button colour (so it shows on a screen of that
    // colour), the arrows as the desktop style draws them, the thumb over the track.
    const QColor track = bar->palette.color(QPalette::Button).darker(106);
    painter->fillRect(bar->rect, track);
    QStyleOptionSlider arrows = *bar;
    arrows.subControls &= SC_ScrollBarAddLine | SC_ScrollBarSubLine;
    QProxyStyle::drawComplexControl(control, &arrows, painter, widget);
    if (!(bar->subControls & SC_ScrollBarSlider)) return;
    const QRect thumb = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget);
    if (!thumb.isValid()) return;
    QColor fill = ThumbColour(track);
    if (bar->state & State_Sunken && bar->activeSubControls & SC_ScrollBarSlider) {
      fill = fill.darker(115);
    }
    painter->save();
    painter->setPen(fill.darker(140));
    painter->setBrush(fill);
    painter->drawRect(thumb.adjusted(1, 1, -2, -2));
    painter->restore();
  }
};

}  // namespace

QColor ThumbColour(const QColor& track) {
  const std::array<double, 3> rgb = Linear(track);
  const double light = Luminance(rgb);
  // A pale track takes a darker thumb of its own hue: its channels scaled down in linear light
  // to the luminance that stands kThumbContrast apart.
  const double darker = (light + 0.05) / kThumbContrast - 0.05;
  if (darker > 0 && light > 0) {
    const double k = darker / light;
    return FromLinear({rgb[0] * k, rgb[1] * k, rgb[2] * k});
  }
  // A dark track takes a lighter thumb: its channels drawn towards white.
  const double lighter = std::min(1.0, (light + 0.05) * kThumbContrast - 0.05);
  const double t = light < 1 ? (lighter - light) / (1 - light) : 0;
  return FromLinear(
      {rgb[0] + (1 - rgb[0]) * t, rgb[1] + (1 - rgb[1]) * t, rgb[2] + (1 - rgb[2]) * t});
}

void UseScrollBarsWithClearThumbs() {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app || dynamic_cast<ClearThumbStyle*>(QApplication::style())) return;
  QApplication::setStyle(new ClearThumbStyle(QApplication::style()->name()));
}

}  // namespace platform
