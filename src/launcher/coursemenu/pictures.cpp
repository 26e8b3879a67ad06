/*
 * Paints the launcher's pictures into QPixmaps at whatever size the caller asks for, so no image
 * file is loaded. Each function makes a pixmap, fills it (through Blank, or transparent for the
 * icons) and paints shapes whose coordinates are offsets or fractions of that size. The banner and
 * the strip share the deep blue, sky blue and gold colours, so the strip's sky-blue left edge
 * continues where the banner's gradient ends.
 */
#include "launcher/coursemenu/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <array>

namespace coursemenu {
namespace {

const QColor kDeepBlue(0x1F, 0x3A, 0x93);
const QColor kSkyBlue(0x58, 0xA6, 0xD8);
const QColor kPaleBlue(0xC8, 0xE4, 0xF8);
const QColor kGold(0xE8, 0xC0, 0x40);

// A new QPixmap holds uninitialised pixels, so every picture is filled before anything is painted
// on it.
QPixmap Blank(QSize size, const QColor& fill) {
  QPixmap pixmap(size);
  pixmap.fill(fill);
  return pixmap;
}

}  // namespace

QPixmap BannerPicture(QSize size) {
  QPixmap pixmap = Blank(size, kDeepBlue);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // The gradient spans the full width from left to right, so it ends in kSkyBlue at the right
  // edge, the colour BannerStrip starts with.
  QLinearGradient sky(0, 0, size.width(), 0);
  sky.setColorAt(0, kDeepBlue);
  sky.setColorAt(1, kSkyBlue);
  p.fillRect(pixmap.rect(), sky);
  // A row of faint rising bars on the left, the course's charts in miniature.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 40));
  const int h = size.height();
  for (int i = 0; i < 12; ++i) {
    // Heights vary without randomness: i * 7 % 5 runs 0, 2, 4, 1, 3, ..., so with h = 66 bar 1 is
    // 16 + 2 * 66 / 10 = 29 pixels tall; the 12 bars, 14 pixels apart, reach x = 175.
    const int barHeight = h / 4 + (i * 7 % 5) * h / 10;
    p.drawRect(QRect(12 + i * 14, h - 6 - barHeight, 9, barHeight));
  }
  // The same 4-pixel gold line ends BannerStrip, so the two pictures line up when placed side by
  // side.
  p.fillRect(QRect(0, h - 4, size.width(), 4), kGold);
  return pixmap;
}

QPixmap BannerStrip(QSize size) {
  QPixmap pixmap = Blank(size, kSkyBlue);
  QPainter p(&pixmap);
  QLinearGradient fade(0, 0, size.width(), 0);
  fade.setColorAt(0, kSkyBlue);
  fade.setColorAt(1, kPaleBlue);
  p.fillRect(pixmap.rect(), fade);
  p.fillRect(QRect(0, size.height() - 4, size.width(), 4), kGold);
  return pixmap;
}

QPixmap HelpIcon(int which, QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // The 2-pixel inset keeps the 1.5-pixel pens inside the pixmap.
  const QRectF r = QRectF(pixmap.rect()).adjusted(2, 2, -2, -2);
  // Any value other than 0 draws the bulb.
  if (which == 0) {  // an open book
    p.setPen(QPen(kDeepBlue, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(r.left(), r.top() + 3, r.width() / 2, r.height() - 6));
    p.drawRect(QRectF(r.center().x(), r.top() + 3, r.width() / 2, r.height() - 6));
    for (int line = 1; line <= 3; ++line) {
      // The rules split each page's inner height into quarters: a 24-pixel icon gives r 20 high,
      // pages 14 high and rules 3.5, 7 and 10.5 below the pages' tops.
      const double y = r.top() + 3 + line * (r.height() - 6) / 4;
      p.drawLine(QPointF(r.left() + 3, y), QPointF(r.center().x() - 3, y));
      p.drawLine(QPointF(r.center().x() + 3, y), QPointF(r.right() - 3, y));
    }
  } else {  // a light bulb
    p.setPen(QPen(QColor(0x80, 0x60, 0x00), 1.5));
    p.setBrush(QColor(0xFF, 0xE0, 0x40));
    p.drawEllipse(QRectF(r.left() + r.width() * 0.15, r.top(), r.width() * 0.7, r.height() * 0.7));
    p.setBrush(Qt::gray);
    p.drawRect(QRectF(r.center().x() - r.width() * 0.15, r.top() + r.height() * 0.7,
                      r.width() * 0.3, r.height() * 0.28));
  }
  return pixmap;
}

QPixmap DeveloperPicture(int which, QSize size) {
  QPixmap pixmap = Blank(size, Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = size.width();
  const double h = size.height();
  p.setPen(QPen(QColor(0x80, 0x00, 0x80), 2));
  // The frame is inset by 1 so the 2-pixel pen stays fully inside the picture.
  p.drawRect(QRectF(1, 1, w - 2, h - 2));
  switch (which) {
    case 0: {  // feasible region with the simplex path along its corners
      const QPolygonF region({QPointF(0.12 * w, 0.88 * h), QPointF(0.12 * w, 0.35 * h),
                              QPointF(0.45 * w, 0.15 * h), QPointF(0.85 * w, 0.4 * h),
                              QPointF(0.88 * w, 0.88 * h)});
      p.setBrush(QColor(0xC0, 0xFF, 0xC0));
      p.setPen(QPen(QColor(0x00, 0x80, 0x00), 1.5));
      p.drawPolygon(region);
      p.setPen(QPen(Qt::red, 2.5));
      // The path runs from the bottom-right corner up through region[3] to the top vertex
      // region[2], which the red dot then marks as its end.
      p.drawPolyline(QPolygonF({region[4], region[3], region[2]}));
      p.setBrush(Qt::red);
      p.drawEllipse(region[2], 4, 4);
      break;
    }
    case 1: {  // a small network
      const std::array<QPointF, 6> nodes{QPointF(0.1 * w, 0.5 * h),   QPointF(0.35 * w, 0.2 * h),
                                         QPointF(0.35 * w, 0.8 * h),  QPointF(0.65 * w, 0.25 * h),
                                         QPointF(0.65 * w, 0.75 * h), QPointF(0.9 * w, 0.5 * h)};
      const std::array<std::pair<int, int>, 8> arcs{
          {{0, 1}, {0, 2}, {1, 3}, {2, 4}, {1, 4}, {3, 5}, {4, 5}, {2, 3}}};
      p.setPen(QPen(kDeepBlue, 1.5));
      // Both ends of each pair index nodes, so every index in arcs must stay below 6.
      for (const auto& [from, to] : arcs) p.drawLine(nodes[from], nodes[to]);
      p.setBrush(kGold);
      // Nodes are drawn after the arcs so the circles cover the line ends.
      for (const QPointF& node : nodes) p.drawEllipse(node, 7, 7);
      break;
    }
    // Every value other than 0 and 1, negatives included, draws the chart.
    default: {  // columns of a chart
      p.setPen(Qt::NoPen);
      const std::array<double, 5> heights{0.3, 0.55, 0.45, 0.75, 0.6};
      // Five slots share the width less 8 pixels, and each column fills 70 percent of its slot:
      // with w = 232 a slot is 44.8 wide and column 2 starts at 6 + 89.6.
      const double slot = (w - 8) / heights.size();
      for (size_t i = 0; i < heights.size(); ++i) {
        p.setBrush(i % 2 ? kSkyBlue : QColor(0xFF, 0xC0, 0xFF).darker(130));
        // Heights are fractions of the inner height h - 12, measured up from a 6-pixel bottom
        // margin: with h = 144, the 0.75 column is 99 pixels tall.
        const double top = h - 6 - heights[i] * (h - 12);
        p.drawRect(QRectF(6 + i * slot, top, slot * 0.7, h - 6 - top));
      }
      break;
    }
  }
  return pixmap;
}

}  // namespace coursemenu
