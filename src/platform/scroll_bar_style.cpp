#include "platform/scroll_bar_style.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/colors.h"

namespace platform {
namespace {

// How far apart thumb and track stand (a ratio of relative luminances, as for a control's
// parts; 3 is the least, and the track's real shade varies a little with the style).
constexpr double kThumbContrast = 4;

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
  const double light = RelativeLuminance(track);
  // A pale track takes a darker thumb of its own hue: its channels scaled down in linear light
  // to the luminance that stands kThumbContrast apart.
  const double darker = (light + 0.05) / kThumbContrast - 0.05;
  if (darker > 0 && light > 0) return ScaledInLinearLight(track, darker / light);
  // A dark track takes a lighter thumb: its channels drawn towards white.
  const double lighter = std::min(1.0, (light + 0.05) * kThumbContrast - 0.05);
  const double t = light < 1 ? (lighter - light) / (1 - light) : 0;
  const std::array<double, 3> rgb = LinearRgb(track);
  return FromLinearRgb(
      {rgb[0] + (1 - rgb[0]) * t, rgb[1] + (1 - rgb[1]) * t, rgb[2] + (1 - rgb[2]) * t});
}

void UseScrollBarsWithClearThumbs() {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app || dynamic_cast<ClearThumbStyle*>(QApplication::style())) return;
  QApplication::setStyle(new ClearThumbStyle(QApplication::style()->name()));
}

}  // namespace platform
