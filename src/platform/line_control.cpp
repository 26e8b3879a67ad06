/*
 * Turns a line given in twips into a widget that draws it. AddLine converts the end points to
 * pixels, sizes the widget to the inclusive bounding box and picks the diagonal from the slope's
 * sign. line() then derives the drawn segment from the widget's own geometry, and paintEvent draws
 * it shifted into local coordinates.
 */
#include "platform/line_control.h"

#include <QPainter>
#include <algorithm>

#include "platform/colors.h"
#include "platform/twips.h"

namespace platform {

LineControl::LineControl(QWidget* parent, bool falling, QColor colour)
    : QWidget(parent), falling_(falling), colour_(colour) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

QLineF LineControl::line() const {
  const QPointF origin = pos();
  const double right = width() - 0.5, bottom = height() - 0.5;
  return falling_ ? QLineF(origin + QPointF(0.5, 0.5), origin + QPointF(right, bottom))
                  : QLineF(origin + QPointF(0.5, bottom), origin + QPointF(right, 0.5));
}

void LineControl::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Antialiasing is used only on a true diagonal; a box one pixel wide or tall is a level or
  // upright line and stays crisp.
  p.setRenderHint(QPainter::Antialiasing, width() > 1 && height() > 1);
  p.setPen(QPen(colour_, 1));
  p.drawLine(line().translated(-QPointF(pos())));
}

LineControl* AddLine(QWidget* parent, const QString& name, double x1, double y1, double x2,
                     double y2, long long bgr) {
  // The box runs from the pixel of one end to the pixel of the other, both included.
  const int left = Px(std::min(x1, x2)), right = Px(std::max(x1, x2));
  const int top = Px(std::min(y1, y2)), bottom = Px(std::max(y1, y2));
  // The deltas' product decides the diagonal: (0,0) to (100,200) gives 20000, so the line falls;
  // (0,200) to (100,0) gives -20000, so it rises; a level or upright line gives 0 and counts as
  // falling.
  const bool falling = (x2 - x1) * (y2 - y1) >= 0;
  auto* line = new LineControl(parent, falling, ColorFromBgr(static_cast<uint32_t>(bgr)));
  line->setObjectName(name);
  // The +1 keeps both end pixels, so a line whose ends share pixel 10 still gets a box one pixel
  // wide.
  line->setGeometry(left, top, right - left + 1, bottom - top + 1);
  return line;
}

}  // namespace platform
