/*
 * Paints two teaching pictures into a QPixmap of the requested size with QPainter. Each picture
 * gets a paper fill, a title, a grid of coloured cells, a legend and a one-pixel frame. Every
 * length is a multiple of s = width/232, so the drawing scales with the width alone. The height
 * only limits how far apart the legend lines may stand. The helpers Blank, Cell, Lines and Frame
 * are shared by both pictures.
 */
#include "lp/teaching/tableau_diagrams.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>

#include "platform/colors.h"
#include "platform/drawn_picture.h"
#include "platform/fonts.h"

namespace lp::teaching {
namespace {

const QColor kTitle(0x1F, 0x4E, 0x8C);

// All text in these pictures uses the Hei face from platform::FontFor at the given point size.
QFont Hei(double points, bool bold = false) {
  return platform::FontFor(platform::kHei, points, bold);
}

// Draws a bordered, filled box and centres word-wrapped text in it; the pen is switched back to
// black for the text after the border.
void Cell(QPainter& p, const QRectF& r, const QColor& fill, const QString& text, double points) {
  p.setPen(QPen(platform::kPictureInk, 1));
  p.setBrush(fill);
  p.drawRect(r);
  p.setFont(Hei(points));
  p.setPen(Qt::black);
  p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, text);
}

// Lines of text from `top` down, each `step` high; returns where the next would go.
double Lines(QPainter& p, const QStringList& lines, double left, double top, double width,
             double step, double points) {
  p.setFont(Hei(points));
  p.setPen(Qt::black);
  for (const QString& line : lines) {
    p.drawText(QRectF(left, top, width, step), Qt::AlignLeft | Qt::AlignVCenter, line);
    top += step;
  }
  return top;
}

// The paper colour is painted first, so any area left unpainted shows as paper, not as the
// uninitialised pixmap.
QPixmap Blank(QSize size) {
  QPixmap picture(size);
  picture.fill(platform::kPicturePaper);
  return picture;
}

// The rectangle is inset by half a pixel so that the 1-pixel pen falls wholly inside the pixmap.
void Frame(QPainter& p, QSize size) {
  p.setPen(QPen(platform::kPictureFrame, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
}

}  // namespace

QPixmap TableauLayoutPicture(QSize size) {
  QPixmap picture = Blank(size);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const double w = size.width();
  const double h = size.height();
  // At a width of 464, s = 2, left = 68 and the five columns are 48, 88, 84, 88 and 84 wide, so
  // the grid spans x = 68..460.
  const double s = w / 232.0;  // drawn for 232 pixels across, scaled to the picture

  p.setFont(Hei(9.5 * s, true));
  p.setPen(kTitle);
  p.drawText(QRectF(4, 4, w - 8, 20 * s), Qt::AlignCenter,
             QStringLiteral("单纯形表 a(i,j) 的排列"));

  // Column groups: 0 | 1..n | n+1..nk | nk+1..nk+m | nk+m+1, under their numbers.
  const double left = 34 * s;
  // At s = 1 the widths add up to 196, and with the 34 left margin the grid ends at x = 230,
  // inside the 232 design width.
  const double widths[] = {24 * s, 44 * s, 42 * s, 44 * s, 42 * s};
  const QString heads[] = {QStringLiteral("0"), QStringLiteral("1～n"), QStringLiteral("～nk"),
                           QStringLiteral("～nk+m"), QStringLiteral("nk+m+1")};
  const double headTop = 28 * s;
  // The three rows start just below the 16·s-high column heads; the middle row is twice as tall
  // because it stands for rows 1..m.
  const double rowTop = headTop + 16 * s;
  const double rowHeights[] = {20 * s, 40 * s, 20 * s};
  const QString rowNames[] = {QStringLiteral("0"), QStringLiteral("1～m"), QStringLiteral("m+1")};
  const QColor cost(0xFF, 0xE0, 0xC0), body(0xE2, 0xEC, 0xFA), check(0xDD, 0xF0, 0xDA),
      basis(0xFF, 0xF2, 0xCF), rhs(0xEC, 0xE2, 0xF6);
  // The column heads are drawn once, above the grid, with the same widths as the cells.
  double x = left;
  for (int c = 0; c < 5; ++c) {
    p.setFont(Hei(7 * s));
    p.setPen(platform::kPictureInk);
    p.drawText(QRectF(x, headTop, widths[c], 16 * s), Qt::AlignCenter, heads[c]);
    x += widths[c];
  }
  double y = rowTop;
  const QString cells[3][5] = {
      {QString(), QStringLiteral("C(j)"), QStringLiteral("C(99)"), QStringLiteral("C(98)"),
       QString()},
      {QStringLiteral("a(i,0)"), QStringLiteral("约束系数"), QStringLiteral("+1/-1"),
       QStringLiteral("单位阵"), QStringLiteral("右端")},
      {QString(), QStringLiteral("检验数 a(m+1,j)"), QString(), QString(), QStringLiteral("目标")},
  };
  for (int r = 0; r < 3; ++r) {
    p.setFont(Hei(7.5 * s));
    p.setPen(platform::kPictureInk);
    p.drawText(QRectF(2, y, left - 4, rowHeights[r]), Qt::AlignRight | Qt::AlignVCenter,
               rowNames[r]);
    x = left;
    for (int c = 0; c < 5; ++c) {
      // Row 0 takes the cost colour, row 2 the check colour and row 1 the body colour. Later tests
      // override this: the basis column in row 1, the right-hand column in rows 0 and 1, and the
      // grey corners of column 0.
      QColor fill = r == 0 ? cost : r == 2 ? check : body;
      if (c == 0 && r == 1) fill = basis;
      if (c == 4 && r < 2) fill = r == 0 ? QColor(0xF4, 0xF4, 0xF4) : rhs;
      if (c == 0 && r != 1) fill = QColor(0xF4, 0xF4, 0xF4);
      // In row 2, columns 1..3 are drawn as empty boxes: columns 2 and 3 here, column 1 in the
      // else branch. The text is drawn across them once the row is done.
      if (r == 2 && (c == 2 || c == 3)) {  // the check row's text spans columns 1..nk+m
        p.setPen(QPen(platform::kPictureInk, 1));
        p.setBrush(fill);
        p.drawRect(QRectF(x, y, widths[c], rowHeights[r]));
      } else if (!(r == 2 && c == 1)) {
        Cell(p, QRectF(x, y, widths[c], rowHeights[r]), fill, cells[r][c], 7.5 * s);
      } else {
        p.setPen(QPen(platform::kPictureInk, 1));
        p.setBrush(fill);
        p.drawRect(QRectF(x, y, widths[c], rowHeights[r]));
      }
      x += widths[c];
    }
    if (r == 2) {
      p.setFont(Hei(7.5 * s));
      p.setPen(Qt::black);
      // The text spans widths 1..3 from the left edge of column 1, so it sits centred over the
      // three empty boxes.
      p.drawText(QRectF(left + widths[0], y, widths[1] + widths[2] + widths[3], rowHeights[r]),
                 Qt::AlignCenter, cells[2][1]);
    }
    y += rowHeights[r];
  }

  const QStringList legend = {
      QStringLiteral("第0行：价值系数 a(0,j)=C(j)"),
      QStringLiteral("第0列：基变量p(i)的价值系数"),
      QStringLiteral("列1～n：决策变量"),
      QStringLiteral("列n+1～nk：松弛(+1)、剩余(-1)变量"),
      QStringLiteral("列nk+1～nk+m：人工变量（大M）"),
      QStringLiteral("列nk+m+1：右端常数"),
      QStringLiteral("第m+1行：检验行"),
      QStringLiteral("  Σa(i,0)·a(i,j) - a(0,j)"),
  };
  // Each legend line gets at most 16·s, less if the space left down to 10·s above the bottom is
  // short. At s = 1 the legend starts at y = 132: a height of 300 gives 16, a height of 200 gives
  // (200-134)/8 = 8.25.
  const double step = std::min(16.0 * s, (h - y - 10 * s) / legend.size());
  Lines(p, legend, 8 * s, y + 8 * s, w - 12 * s, step, 7.5 * s);
  Frame(p, size);
  return picture;
}

// Shows how box number k = 30r + c places the data, with a three-row sample grid of the first
// boxes of rows 0..2.
QPixmap EntryLayoutPicture(QSize size) {
  QPixmap picture = Blank(size);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const double w = size.width();
  const double h = size.height();
  // Drawn, like the tableau picture, for 232 pixels across.
  const double s = w / 232.0;

  p.setFont(Hei(9.5 * s, true));
  p.setPen(kTitle);
  p.drawText(QRectF(4, 4, w - 8, 20 * s), Qt::AlignCenter,
             QStringLiteral("数据屏幕的文本框 Text2(k)"));
  p.setFont(Hei(8 * s));
  p.setPen(platform::kPictureInk);
  p.drawText(QRectF(4, 24 * s, w - 8, 16 * s), Qt::AlignCenter,
             QStringLiteral("k = 30r + c（第r行，第c列）"));

  // An example with n = 3, m = 2: coloured as "文本框标色" colours them.
  const QColor value = platform::ColorFromBgr(0xC0E0FF);
  const QColor relation = platform::ColorFromBgr(0xFFFFC0);
  const QColor unused(0xFF, 0xFF, 0xFF);
  // Cells stand cw apart but are drawn 2·s narrower, and rows stand 4·s apart, so gaps separate
  // the boxes.
  const double left = 34 * s, top = 48 * s, cw = 32 * s, ch = 20 * s;
  const QString rows[3][6] = {
      {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
       QStringLiteral("5"), QStringLiteral("…30")},
      {QStringLiteral("31"), QStringLiteral("32"), QStringLiteral("33"), QStringLiteral("34"),
       QStringLiteral("35"), QStringLiteral("…60")},
      {QStringLiteral("61"), QStringLiteral("62"), QStringLiteral("63"), QStringLiteral("64"),
       QStringLiteral("65"), QStringLiteral("…90")},
  };
  const QString rowNames[3] = {QStringLiteral("r=0"), QStringLiteral("r=1"), QStringLiteral("r=2")};
  // Picture column c shows box 30r + c + 1; the sixth column stands for the rest of the row up to
  // box 30r + 30.
  for (int r = 0; r < 3; ++r) {
    p.setFont(Hei(7.5 * s));
    p.setPen(platform::kPictureInk);
    p.drawText(QRectF(2, top + r * (ch + 4 * s), left - 4, ch), Qt::AlignRight | Qt::AlignVCenter,
               rowNames[r]);
    for (int c = 0; c < 6; ++c) {
      QColor fill = unused;
      // For n = 3, row 0 colours only boxes 1..3. Rows 1 and 2 also colour box 30r + 4 = 30r + n +
      // 1 as the relation sign and box 30r + 5 = 30r + n + 2 as the right-hand side. Boxes 4 and 5
      // of row 0 and the last column stay white.
      if (c < 3) fill = value;
      if (r > 0 && c == 3) fill = relation;
      if (r > 0 && c == 4) fill = value;
      Cell(p, QRectF(left + c * cw, top + r * (ch + 4 * s), cw - 2 * s, ch), fill, rows[r][c],
           7.5 * s);
    }
  }
  // The note goes 2·s below the third row, whose bottom lies at top + 3(ch + 4·s) less the 4·s
  // gap.
  double y = top + 3 * (ch + 4 * s) + 2 * s;
  p.setFont(Hei(7.5 * s));
  p.setPen(platform::kPictureInk);
  p.drawText(QRectF(4, y, w - 8, 14 * s), Qt::AlignCenter,
             QStringLiteral("（例：n=3个变量，m=2个约束）"));
  y += 18 * s;
  const QStringList legend = {
      QStringLiteral("第0行：目标函数系数 c1～cn"),
      QStringLiteral("第r行：第r个约束的系数"),
      QStringLiteral("  符号框 30r+n+1：<、= 或 >"),
      QStringLiteral("  右端框 30r+n+2"),
      QStringLiteral("文件第k个记录：文本框5k-9～5k-5"),
      QStringLiteral("第1个记录：n、m、题目、大M、目标"),
  };
  // The same fitting rule as the tableau legend, with a 6·s bottom margin instead of 10·s.
  const double step = std::min(16.0 * s, (h - y - 6 * s) / legend.size());
  Lines(p, legend, 8 * s, y, w - 12 * s, step, 7.5 * s);
  Frame(p, size);
  return picture;
}

}  // namespace lp::teaching
