/*
 * Draws the about screen's two pictures into new pixmaps of whatever size is asked for. Both scale
 * every length and font by s, the smaller of the two ratios to a 464 by 616 layout, so each
 * drawing keeps its proportions and fits the tighter side. WorkedExamplePicture writes the model,
 * then draws in problem coordinates through the `at` mapping: grid, axes, feasible region,
 * constraint and objective lines, vertices, and a closing note. ProgramCardPicture paints a
 * gradient card with a small tableau and a list of features. Neither keeps any state between
 * calls.
 */
#include "lp/linprog0/about_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>

#include "platform/drawn_picture.h"
#include "platform/fonts.h"

namespace lp::linprog0_ui {
namespace {

// Shorthands for the platform's Hei and Song fonts at a point size, regular unless `bold` is set.
QFont Hei(double points, bool bold = false) {
  return platform::FontFor(platform::kHei, points, bold);
}
QFont Song(double points, bool bold = false) {
  return platform::FontFor(platform::kSong, points, bold);
}

// The colour of the objective lines and of the optimum with its label.
const QColor kRed(0xC6, 0x28, 0x28);

}  // namespace

// Maximise 3x1 + 2x2 with x1 + x2 <= 4, x1 + 3x2 <= 6, x >= 0: the optimum is (4, 0), 12.
QPixmap WorkedExamplePicture(QSize size) {
  QPixmap picture(size);
  picture.fill(platform::kPicturePaper);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const double w = size.width(), h = size.height();
  // Example: at 464 by 616, s = 1; at 928 by 616, s = min(2, 1) = 1, so the height sets the scale
  // and the extra width is left blank.
  const double s = std::min(w / 464.0, h / 616.0);

  p.setPen(QColor(0x1F, 0x4E, 0x8C));
  p.setFont(Hei(13 * s, true));
  p.drawText(QRectF(0, 10 * s, w, 28 * s), Qt::AlignCenter, QStringLiteral("例题的图解"));
  p.setFont(Song(11 * s));
  p.setPen(Qt::black);
  const QStringList model = {
      QStringLiteral("max  z = 3x1 + 2x2"), QStringLiteral("s.t.  x1 +  x2 ≤ 4"),
      QStringLiteral("      x1 + 3x2 ≤ 6"), QStringLiteral("      x1, x2 ≥ 0")};
  // The model's four lines start below the title, each 20·s lower; after the loop y = 124·s, and
  // the plot is placed from there.
  double y = 44 * s;
  for (const QString& line : model) {
    p.drawText(QRectF(w * 0.28, y, w * 0.7, 20 * s), Qt::AlignLeft | Qt::AlignVCenter, line);
    y += 20 * s;
  }

  // The graph: x1 from 0 to 7, x2 from 0 to 5.
  const QRectF plot(54 * s, y + 18 * s, w - 84 * s, (w - 84 * s) * 5.0 / 7.0);
  // Maps (x1, x2) to pixels: x1 from 0 to 7 runs across the plot and x2 from 0 to 5 runs upward
  // from its bottom. The plot's height is its width × 5/7, so both axes use the same unit. For
  // example, at(7, 0) is the plot's bottom-right corner.
  auto at = [&](double x1, double x2) {
    return QPointF(plot.left() + x1 / 7.0 * plot.width(), plot.bottom() - x2 / 5.0 * plot.height());
  };
  // Grid and axes.
  p.setPen(QPen(QColor(0xE0, 0xE4, 0xEA), 1));
  for (int k = 1; k <= 7; ++k) p.drawLine(at(k, 0), at(k, 5));
  for (int k = 1; k <= 5; ++k) p.drawLine(at(0, k), at(7, k));
  p.setPen(QPen(platform::kPictureInk, 1.5));
  // The axes run to 7.2 and 5.2, past the last grid line, so the x1 and x2 labels drawn at those
  // ends stand clear of the grid.
  p.drawLine(at(0, 0), at(7.2, 0));
  p.drawLine(at(0, 0), at(0, 5.2));
  p.setFont(Hei(8.5 * s));
  for (int k = 0; k <= 7; ++k) {
    p.drawText(QRectF(at(k, 0).x() - 10 * s, at(k, 0).y() + 2 * s, 20 * s, 14 * s), Qt::AlignCenter,
               QString::number(k));
  }
  for (int k = 1; k <= 5; ++k) {
    p.drawText(QRectF(at(0, k).x() - 22 * s, at(0, k).y() - 7 * s, 18 * s, 14 * s),
               Qt::AlignRight | Qt::AlignVCenter, QString::number(k));
  }
  p.setFont(Hei(9.5 * s, true));
  p.drawText(QRectF(at(7.2, 0).x() - 30 * s, at(7.2, 0).y() - 22 * s, 30 * s, 18 * s),
             Qt::AlignRight, QStringLiteral("x1"));
  p.drawText(QRectF(at(0, 5.2).x() + 6 * s, at(0, 5.2).y() - 2 * s, 30 * s, 18 * s), Qt::AlignLeft,
             QStringLiteral("x2"));

  // The feasible region.
  QPainterPath region;
  // The region's corners are (0,0), (4,0), (3,1) and (0,2). (3,1) is where x1 + x2 = 4 meets x1 +
  // 3x2 = 6: subtracting the two gives 2x2 = 2, so x2 = 1 and x1 = 3.
  region.moveTo(at(0, 0));
  region.lineTo(at(4, 0));
  region.lineTo(at(3, 1));
  region.lineTo(at(0, 2));
  region.closeSubpath();
  // The fill is drawn without an outline; the constraint lines drawn afterwards lie over its
  // edges.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xE0, 0xC0));
  p.drawPath(region);
  p.setFont(Hei(9 * s));
  p.setPen(platform::kPictureInk);
  p.drawText(QRectF(at(0.5, 0.35), at(2.6, 1.0)), Qt::AlignCenter, QStringLiteral("可行域"));

  // The constraint lines.
  p.setPen(QPen(QColor(0x1F, 0x6F, 0xB5), 2));
  // x1 + x2 = 4 meets the axes at (0,4) and (4,0); x1 + 3x2 = 6 meets them at (0,2) and (6,0).
  p.drawLine(at(0, 4), at(4, 0));
  p.drawLine(at(0, 2), at(6, 0));
  p.setFont(Hei(8.5 * s));
  p.drawText(QRectF(at(1.05, 3.35), QSizeF(90 * s, 16 * s)), Qt::AlignLeft,
             QStringLiteral("x1+x2=4"));
  p.drawText(QRectF(at(4.6, 0.75), QSizeF(90 * s, 16 * s)), Qt::AlignLeft,
             QStringLiteral("x1+3x2=6"));

  // Objective lines 3x1 + 2x2 = 6 and = 12, dashed.
  p.setPen(QPen(kRed, 1.3, Qt::DashLine));
  // 3x1 + 2x2 = 6 passes through (0,3) and (2,0). The second line also satisfies z = 12: 3·1.6 +
  // 2·3.6 = 12 and 3·4.3 − 2·0.45 = 12. It runs a little below the axis so that it visibly passes
  // through (4,0).
  p.drawLine(at(0, 3), at(2, 0));
  p.drawLine(at(1.6, 3.6), at(4.3, -0.45));
  p.setFont(Hei(8.5 * s));
  p.setPen(kRed);
  p.drawText(QRectF(at(1.85, 3.95), QSizeF(90 * s, 16 * s)), Qt::AlignLeft, QStringLiteral("z=12"));
  p.drawText(QRectF(at(0.2, 3.35), QSizeF(60 * s, 16 * s)), Qt::AlignLeft, QStringLiteral("z=6"));

  // The vertices; the optimum in red.
  const QPointF vertices[] = {at(0, 0), at(0, 2), at(3, 1), at(4, 0)};
  p.setPen(QPen(platform::kPictureInk, 1));
  p.setBrush(Qt::white);
  // Every vertex gets a small white dot; the optimum is then drawn over its own dot, larger and in
  // red.
  for (const QPointF& v : vertices) p.drawEllipse(v, 3.5 * s, 3.5 * s);
  p.setBrush(kRed);
  p.drawEllipse(at(4, 0), 5 * s, 5 * s);
  p.setFont(Hei(9 * s, true));
  p.setPen(kRed);
  // The optimum's caption sits below the x1 axis, under the numbers on that axis.
  p.drawText(QRectF(at(3.6, 0).x() - 20 * s, at(4, 0).y() + 18 * s, 200 * s, 18 * s), Qt::AlignLeft,
             QStringLiteral("最优解 (4, 0)，z = 12"));

  // What the picture tells.
  const QRectF note(24 * s, plot.bottom() + 44 * s, w - 48 * s, h - plot.bottom() - 52 * s);
  // The note fills the space from 44·s below the plot down to 8·s above the bottom edge, with word
  // wrap.
  p.setFont(Song(10.5 * s));
  p.setPen(Qt::black);
  p.drawText(note, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
             QStringLiteral("可行域的每个顶点是一个基本可行解。单纯形法从一个顶点出发，"
                            "每次换基走到目标函数值更大的相邻顶点，到没有更好的相邻顶点时"
                            "就得到最优解。用“LP程序2”或“过程显示”求解本例，从原点出发，"
                            "依次经过 (0, 2)、(3, 1)，最后到达 (4, 0)。"));
  p.setPen(QPen(platform::kPictureFrame, 1));
  p.setBrush(Qt::NoBrush);
  // The frame is drawn last, offset by half a pixel so that the 1-pixel line falls on whole pixels
  // along the picture's edge.
  p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
  return picture;
}

// The pixmap is not filled first: the gradient below covers the whole picture.
QPixmap ProgramCardPicture(QSize size) {
  QPixmap picture(size);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const double w = size.width(), h = size.height();
  const double s = std::min(w / 464.0, h / 616.0);
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, QColor(0x1F, 0x3A, 0x93));
  sky.setColorAt(1, QColor(0x58, 0xA6, 0xD8));
  p.fillRect(QRectF(0, 0, w, h), sky);

  p.setPen(Qt::white);
  p.setFont(Hei(24 * s, true));
  p.drawText(QRectF(0, 30 * s, w, 50 * s), Qt::AlignCenter, QStringLiteral("线型规划求解程序"));
  p.setFont(Hei(14 * s, true));
  p.setPen(QColor(0xFF, 0xE0, 0xA0));
  p.drawText(QRectF(0, 84 * s, w, 26 * s), Qt::AlignCenter, QStringLiteral("LINPROG0"));

  // A small tableau with its pivot marked.
  const double cell = 30 * s;
  // A 6 by 4 grid of 30·s cells, centred across the width.
  const QRectF grid(w / 2 - 3 * cell, 128 * s, 6 * cell, 4 * cell);
  p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 0xC0), 1));
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 6; ++c) {
      const QRectF box(grid.left() + c * cell, grid.top() + r * cell, cell, cell);
      QColor fill(0xFF, 0xFF, 0xFF, 0x30);
      // The last row is tinted green and cell (row 2, column 2) is red, marking the pivot named in
      // the caption below.
      if (r == 3) fill = QColor(0xDD, 0xF0, 0xDA, 0x70);
      if (r == 2 && c == 2) fill = QColor(0xFF, 0x60, 0x60, 0xD0);
      p.setBrush(fill);
      p.drawRect(box);
    }
  }
  p.setFont(Hei(9 * s));
  p.setPen(Qt::white);
  p.drawText(QRectF(grid.left(), grid.bottom() + 4 * s, grid.width(), 18 * s), Qt::AlignCenter,
             QStringLiteral("主元 a(IK,JK)"));

  const QStringList lines = {
      QStringLiteral("● 三种求解程序"),
      QStringLiteral("    线性规划求解（大M法）与修正求解"),
      QStringLiteral("    LP程序2（单纯形表程序）"),
      QStringLiteral("    过程显示（逐步显示换基）"),
      QStringLiteral("● 最多28个变量、22个约束条件"),
      QStringLiteral("● 五个数据文件，也可用文件编号"),
      QStringLiteral("● 框图、VB程序代码和补充说明"),
      QStringLiteral("    供教学参考"),
  };
  p.setFont(Song(12 * s));
  double y = grid.bottom() + 40 * s;
  // Each line's height is 28·s, or an even share of the space left above the footer if that is
  // smaller, so the list shrinks instead of running into the footer. Example at s = 1: y = 248 +
  // 40 = 288, and (616 − 288 − 60) / 8 = 33.5, so step = 28.
  const double step = std::min(28.0 * s, (h - y - 60 * s) / lines.size());
  for (const QString& line : lines) {
    p.drawText(QRectF(46 * s, y, w - 60 * s, step), Qt::AlignLeft | Qt::AlignVCenter, line);
    y += step;
  }
  p.setFont(Hei(12 * s, true));
  p.setPen(QColor(0xFF, 0xE0, 0xA0));
  // The footer line, 50·s above the bottom edge.
  p.drawText(QRectF(0, h - 50 * s, w, 30 * s), Qt::AlignCenter, QStringLiteral("运筹学教学软件"));
  return picture;
}

}  // namespace lp::linprog0_ui
