/*
 * Draws the three pictures of the main screen from one fixed sample curve: the cumulative logistic
 * curve with its ceiling and inflection point, the per-period increments with scattered sample
 * points and their peak, and the model formula with four explanatory lines. Each picture is drawn
 * on a ScaledDrawing at a fixed design size for the requested pixmap size, then finished into a
 * pixmap. The two curve pictures share Plot's mapping from (period, value) to design coordinates,
 * and DrawAxesAndCurve's axes and sampled path.
 */
#include "forecast/theofcst/theofcst_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <cmath>
#include <functional>

#include "platform/fonts.h"
#include "platform/formula_picture.h"
#include "platform/scaled_drawing.h"

namespace forecast::theofcst_ui {
namespace {

// The curve drawn: ceiling A = 100, B = 60, C = 0.4, so the inflection falls at
// t = ln 60 / 0.4 ≈ 10.2; periods 0 to 24.
constexpr double kA = 100, kB = 60, kC = 0.4, kLastPeriod = 24;
double Growth(double t) { return kA / (1 + kB * std::exp(-kC * t)); }
// The increase from period t to t + 1, a difference of the cumulative curve and not its
// derivative; with these constants its largest value, near t = 9.74, is about 9.95.
double Speed(double t) { return Growth(t + 1) - Growth(t); }
// Setting 1 + B·e^(−Ct) = 2, where Growth reaches A/2, gives e^(Ct) = B.
double Inflection() { return std::log(kB) / kC; }

// Both curves are drawn for 328 by 256 pixels.
const QSizeF kCurveDesign(328, 256);
const QColor kCurve(0x1F, 0x6F, 0xB5);
const QColor kRed(0xC6, 0x28, 0x28);
const QColor kBlue(0x20, 0x40, 0xE0);

QFont Hei(double points, bool bold = false) {
  return platform::FontFor(platform::kHei, points, bold);
}

// Periods 0..kLastPeriod against values 0..top in `area`: the place of a point (t, value).
struct Plot {
  QRectF area;
  double top;
  // With CurvePlot's area (left 30, top 40, 280 wide, 186 high) and top 110, at(12, 55) gives x =
  // 30 + 12/24·280 = 170 and y = 226 − 55/110·186 = 133; values above `top` land above the area.
  QPointF at(double t, double value) const {
    return QPointF(area.left() + t / kLastPeriod * area.width(),
                   area.bottom() - value / top * area.height());
  }
};

// The plot of both curves, for values 0..top.
Plot CurvePlot(double top) {
  // Leaves 30 at the left, 18 at the right, 40 above and 30 below the plotting area, room for the
  // axis names drawn outside it.
  return {QRectF(30, 40, kCurveDesign.width() - 48, kCurveDesign.height() - 70), top};
}

// The axes, named, and the curve `f` on them.
void DrawAxesAndCurve(QPainter& p, const Plot& plot, const QString& valueName,
                      const std::function<double(double)>& f, QColor colour) {
  p.setPen(QPen(platform::kPictureInk, 1.4));
  const QPointF origin = plot.at(0, 0);
  // The axes overshoot the plotted range, to period 24.96 and 6 above the area, so the curve's end
  // does not sit on their tips.
  p.drawLine(origin, plot.at(kLastPeriod * 1.04, 0));
  p.drawLine(origin, QPointF(origin.x(), plot.area.top() - 6));
  p.setFont(Hei(8.5));
  p.drawText(QRectF(plot.area.right() - 40, origin.y() + 2, 44, 14), Qt::AlignRight,
             QStringLiteral("t（期）"));
  p.drawText(QRectF(origin.x() + 4, plot.area.top() - 10, 80, 14), Qt::AlignLeft, valueName);
  QPainterPath path(plot.at(0, f(0)));
  // The tolerance keeps the last sample at period 24 even though repeatedly adding 0.2 drifts in
  // binary floating point.
  for (double t = 0.2; t <= kLastPeriod + 1e-9; t += 0.2) path.lineTo(plot.at(t, f(t)));
  // The painter is left with this pen and no brush, so callers set their own pen before drawing
  // more.
  p.setPen(QPen(colour, 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

}  // namespace

QPixmap GrowthCurvePicture(QSize size) {
  platform::ScaledDrawing drawing(size, kCurveDesign);
  drawing.title(QStringLiteral("生长理论曲线（累计值）"));
  QPainter& p = drawing.painter();
  const Plot plot = CurvePlot(kA * 1.1);
  DrawAxesAndCurve(p, plot, QStringLiteral("X(t)"), &Growth, kCurve);
  // The ceiling A, which the curve nears but never reaches.
  p.setPen(QPen(platform::kPictureInk, 1, Qt::DashLine));
  p.drawLine(plot.at(0, kA), plot.at(kLastPeriod, kA));
  p.setFont(Hei(8.5));
  p.drawText(QRectF(plot.at(kLastPeriod, kA) + QPointF(-120, -16), QSizeF(120, 14)), Qt::AlignRight,
             QStringLiteral("饱和值 A"));
  // The inflection point: half the ceiling, where the curve rises fastest.
  const QPointF bend = plot.at(Inflection(), kA / 2);
  p.setPen(QPen(kRed, 1, Qt::DotLine));
  // Dotted guides from the inflection point down to the period axis and across to the value axis.
  p.drawLine(bend, plot.at(Inflection(), 0));
  p.drawLine(bend, plot.at(0, kA / 2));
  p.setPen(kRed);
  p.setBrush(kRed);
  p.drawEllipse(bend, 3.5, 3.5);
  p.setFont(Hei(8.5, true));
  p.drawText(QRectF(bend + QPointF(8, 0), QSizeF(150, 16)), Qt::AlignLeft,
             QStringLiteral("拐点：X = A/2"));
  p.setFont(Hei(8));
  p.drawText(QRectF(plot.at(Inflection(), 0) + QPointF(-40, 14), QSizeF(80, 14)), Qt::AlignCenter,
             QStringLiteral("t = lnB / C"));
  p.drawText(QRectF(plot.at(0, kA / 2) + QPointF(-28, -7), QSizeF(26, 14)),
             Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("A/2"));
  return drawing.finish();
}

QPixmap SpeedCurvePicture(QSize size) {
  platform::ScaledDrawing drawing(size, kCurveDesign);
  drawing.title(QStringLiteral("速度曲线（每期增量）"));
  QPainter& p = drawing.painter();
  // Speed(t) spans t to t + 1, so the increment centred on the inflection at about 10.24 starts
  // half a period before it, at about 9.74.
  const double k = Inflection() - 0.5;  // the period whose growth is largest
  const double peak = Speed(k);
  // A top of 1.25 times the peak, about 12.4, leaves room above the peak for its label.
  const Plot plot = CurvePlot(peak * 1.25);
  // The single values of a series, marked as the program's chart marks its data points.
  const double offsets[] = {0.3, -0.6, 0.5, 0.2, -0.4, 0.7, -0.2, 0.4, -0.7, 0.1, 0.6, -0.3};
  for (int t = 1; t <= 12; ++t) {
    // Each offset is scaled by 6%, so the largest, ±0.7, moves a point 4.2% off the curve; the
    // points are drawn before the curve, so the curve lies over them.
    const QPointF point = plot.at(t, Speed(t) * (1 + 0.06 * offsets[t - 1]));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kBlue, 1.2));
    p.drawEllipse(point, 3.2, 3.2);
    p.setPen(QPen(kRed, 1));
    p.drawEllipse(point, 1.6, 1.6);
  }
  DrawAxesAndCurve(p, plot, QStringLiteral("每期数值"), &Speed, kRed);
  // Its peak stands at the inflection period of the growth curve.
  p.setPen(QPen(platform::kPictureInk, 1, Qt::DashLine));
  p.drawLine(plot.at(k, peak), plot.at(k, 0));
  p.setFont(Hei(8.5, true));
  p.setPen(platform::kPictureInk);
  p.drawText(QRectF(plot.at(k, peak) + QPointF(-60, -26), QSizeF(120, 16)), Qt::AlignCenter,
             QStringLiteral("增长最快"));
  p.setFont(Hei(8));
  p.drawText(QRectF(plot.at(k, 0) + QPointF(-50, 14), QSizeF(100, 14)), Qt::AlignCenter,
             QStringLiteral("速度曲线拐点序号 k"));
  p.setPen(kBlue);
  // The legend sits at period 15, to the right of the peak, at 95% of its height.
  p.drawText(QRectF(plot.at(15, peak * 0.95), QSizeF(120, 14)), Qt::AlignLeft,
             QStringLiteral("○ 统计数据"));
  return drawing.finish();
}

QPixmap GrowthModelPicture(QSize size) {
  const QSizeF design(464, 160);
  platform::ScaledDrawing drawing(size, design);
  drawing.title(QStringLiteral("生长理论曲线模型"));
  namespace f = platform::formula;
  platform::FormulaStyle model;
  model.points = 12;
  model.align = Qt::AlignCenter;
  drawing.formula(
      QRectF(16, 16, design.width() - 32, 44),
      f::Row({f::Text(QStringLiteral("X(t) = ")),
              f::Fraction(f::Text(QStringLiteral("A")), f::Text(QStringLiteral("1 + B·e^{−Ct}")))}),
      model);
  const QStringList lines = {
      QStringLiteral("X(t)：到第t期的累计值（前期数量加各期数值）"),
      QStringLiteral("A：饱和值，X(t)随t增大而趋近于A"),
      QStringLiteral("拐点：t = lnB / C，X = A/2，此时增长最快"),
      QStringLiteral("迭代求出A、B、C后，预测以后40期的每期数值"),
  };
  QPainter& p = drawing.painter();
  p.setPen(Qt::black);
  p.setFont(platform::FontFor(platform::kSong, 9.5));
  // With a design height of 160, step = (160 − 64 − 4) / 4 = 23, so the four lines share the band
  // below the formula, which ends at 60.
  const double top = 64, step = (design.height() - top - 4) / lines.size();
  for (int i = 0; i < lines.size(); ++i) {
    p.drawText(QRectF(16, top + step * i, design.width() - 32, step),
               Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
  }
  return drawing.finish();
}

}  // namespace forecast::theofcst_ui
