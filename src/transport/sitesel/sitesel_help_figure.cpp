/*
 * Paints the centre-of-gravity help picture onto one widget, every position a fraction of the
 * widget's width and height, so it scales with the geometry the help screen gives it. The left
 * half shows five labelled nodes P1..P5 joined by dashed lines to a red centre; the right half
 * stacks five flow-chart boxes joined by arrows, with a loop from the comparison box back to the
 * computation of X and Y.
 */
#include "transport/sitesel/sitesel_help_figure.h"

#include <QPainter>
#include <QStringList>

#include "transport/sitesel/sitesel_screens.h"

namespace transport::sitesel_ui {

GravityHelpFigure::GravityHelpFigure(QWidget* parent) : QWidget(parent) {
  setObjectName(kHelpFigure);
}

void GravityHelpFigure::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = width(), h = height();
  // Left half: five nodes joined to the centre D(X,Y).
  const QPointF centre(w * 0.22, h * 0.45);
  const QPointF nodes[] = {{w * 0.08, h * 0.15},
                           {w * 0.38, h * 0.12},
                           {w * 0.05, h * 0.7},
                           {w * 0.3, h * 0.8},
                           {w * 0.42, h * 0.5}};
  p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
  for (const QPointF& n : nodes) p.drawLine(centre, n);
  p.setPen(QPen(Qt::blue, 2));
  int i = 1;
  for (const QPointF& n : nodes) {
    p.drawEllipse(n, 6, 6);
    p.drawText(n + QPointF(9, -6), QStringLiteral("P%1").arg(i++));
  }
  p.setPen(QPen(Qt::red, 2));
  p.setBrush(Qt::red);
  p.drawEllipse(centre, 5, 5);
  p.setPen(QColor(0xA0, 0, 0));  // its name in a darker red, readable in small print
  p.drawText(centre + QPointF(9, 16), QStringLiteral("D(X,Y)"));
  // Without clearing the brush, the flow-chart rectangles drawn next would be filled with the
  // centre's red.
  p.setBrush(Qt::NoBrush);
  // Right half: the flow chart, one box a step, arrows between them.
  const QStringList steps = {QStringLiteral("各距离 d(i) 初值取 1"), QStringLiteral("计算 X、Y"),
                             QStringLiteral("计算各结点到 (X,Y) 的距离"),
                             QStringLiteral("与上次结果比较"),
                             QStringLiteral("非常接近时输出 X、Y")};
  // Each box and the gap after it take 1.6 box heights, so the five steps fill the height: with h
  // = 400, boxH = 400 / 8 = 50, the tops fall at 12, 92, 172, 252 and 332, and the last box ends
  // at 382.
  const double boxW = w * 0.4, boxH = h / (steps.size() * 1.6), left = w * 0.55;
  p.setPen(QPen(Qt::black, 1));
  for (int k = 0; k < steps.size(); ++k) {
    const QRectF box(left, h * 0.03 + k * boxH * 1.6, boxW, boxH);
    p.drawRect(box);
    p.drawText(box, Qt::AlignCenter, steps[k]);
    if (k + 1 < steps.size()) {
      // The arrow runs from a box's bottom 0.6 box heights down, exactly to the next box's top,
      // and two short strokes make its head.
      const QPointF a(box.center().x(), box.bottom()), b(a.x(), box.bottom() + boxH * 0.6);
      p.drawLine(a, b);
      p.drawLine(b, b + QPointF(-4, -6));
      p.drawLine(b, b + QPointF(4, -6));
    }
  }
  // The loop back from the comparison to the computation of X and Y.
  const double loopX = left + boxW + 10;
  // fromY is the middle of box 3 (the comparison) and toY the middle of box 1 (computing X and Y),
  // so the loop leaves and re-enters the chart level with those boxes.
  const double fromY = h * 0.03 + 3 * boxH * 1.6 + boxH / 2,
               toY = h * 0.03 + 1 * boxH * 1.6 + boxH / 2;
  p.drawLine(QPointF(left + boxW, fromY), QPointF(loopX, fromY));
  p.drawLine(QPointF(loopX, fromY), QPointF(loopX, toY));
  p.drawLine(QPointF(loopX, toY), QPointF(left + boxW, toY));
  p.drawText(QPointF(loopX + 4, (fromY + toY) / 2), QStringLiteral("否"));
}

}  // namespace transport::sitesel_ui
