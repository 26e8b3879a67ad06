/*
 * Draws four sketches of the toolbox's screens, in step order, onto pixmaps of the requested size.
 * Each step function builds a Sketch, which scales one painter from the 256 x 280 plan to the
 * pixmap, draws windows, menus, boxes, buttons and text, and records callouts. The callout labels
 * are not painted: finish() draws only each callout's pointer line and dot, ends the painter, and
 * returns the pixmap with every label's rectangle in pixels, for the screen to lay labels on top.
 */
#include "lp/lp_screens/guide_pictures.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <functional>

#include "platform/fonts.h"

namespace lp::guide {
namespace {

// Sketches are drawn on a 256 x 280 plan and scaled to the picture.
constexpr double kPlanWidth = 256;
// Scale factors are the picture size over these. For example, a 64 x 70 picture gives 0.25 on both
// axes.
constexpr double kPlanHeight = 280;

// kFrame is used for window outlines and title bars, kClient for window fill, and kPointer for the
// callout lines and their end dots.
const QColor kFrame(0x44, 0x55, 0x6E);
const QColor kClient(0xEC, 0xEF, 0xF3);
const QColor kPointer(0xC6, 0x28, 0x28);

// Sizes are in points on the plan: the painter's scale applies to text too, so sketch text grows
// and shrinks with the picture.
QFont Sans(double points, bool bold = false) {
  QFont f = platform::FontFor(platform::kHei, points, bold);
  return f;
}

// One sketch: a painter on the plan, and the labels that point into it.
class Sketch {
 public:
  // The pixmap is filled before begin() because a pixmap should not be filled while a painter is
  // active on it. After scale(), every coordinate passed to the helpers is in plan units. The
  // callout font is kept unscaled because callout() measures it in pixels.
  Sketch(QSize size, double calloutPoints)
      : picture_(size),
        sx_(size.width() / kPlanWidth),
        sy_(size.height() / kPlanHeight),
        calloutFont_(platform::FontFor(platform::kSong, calloutPoints)) {
    picture_.fill(QColor(0xFB, 0xFB, 0xF6));
    p_.begin(&picture_);
    p_.setRenderHint(QPainter::Antialiasing);
    p_.setRenderHint(QPainter::TextAntialiasing);
    p_.scale(sx_, sy_);
  }

  // Gives step functions direct access for shapes the helpers lack. Pen, brush and font persist
  // between calls, so set them before drawing.
  QPainter& painter() { return p_; }

  // A window with a title bar; returns its client area.
  QRectF window(const QRectF& r, const QString& title) {
    p_.setPen(QPen(kFrame, 1));
    p_.setBrush(kClient);
    p_.drawRect(r);
    const QRectF bar(r.left(), r.top(), r.width(), 16);
    p_.fillRect(bar, kFrame);
    p_.setFont(Sans(7.5, true));
    p_.setPen(Qt::white);
    p_.drawText(bar.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, title);
    return QRectF(r.left(), bar.bottom(), r.width(), r.height() - 16);
  }

  // Words in a row (a menu bar); returns each word's rectangle.
  std::vector<QRectF> menu(const QRectF& bar, const QStringList& words, int highlighted = -1) {
    p_.fillRect(bar, QColor(0xF8, 0xF9, 0xFB));
    p_.setFont(Sans(7.5));
    const QFontMetricsF fm(p_.font());
    std::vector<QRectF> rects;
    double x = bar.left() + 4;
    for (int k = 0; k < words.size(); ++k) {
      const QRectF r(x, bar.top(), fm.horizontalAdvance(words[k]) + 8, bar.height());
      if (k == highlighted) p_.fillRect(r, QColor(0xC8, 0xDA, 0xF2));
      p_.setPen(Qt::black);
      p_.drawText(r, Qt::AlignCenter, words[k]);
      rects.push_back(r);
      x = r.right() + 2;
    }
    return rects;
  }

  // Resets the pen to black and the font on every call, overriding whatever an earlier helper left
  // set.
  void text(const QRectF& r, const QString& t, double points = 7.5, bool bold = false,
            int flags = Qt::AlignLeft | Qt::AlignVCenter) {
    p_.setFont(Sans(points, bold));
    p_.setPen(Qt::black);
    p_.drawText(r, flags, t);
  }

  // The text is inset 3 on the left and 2 on the right so it clears the border.
  void box(const QRectF& r, const QString& t) {
    p_.setPen(QPen(QColor(0x8A, 0x96, 0xA8), 1));
    p_.setBrush(Qt::white);
    p_.drawRect(r);
    text(r.adjusted(3, 0, -2, 0), t);
  }

  // Button text is centred in the rounded rectangle.
  void button(const QRectF& r, const QString& t) {
    p_.setPen(QPen(QColor(0x6A, 0x76, 0x88), 1));
    p_.setBrush(QColor(0xE4, 0xE8, 0xEE));
    p_.drawRoundedRect(r, 2, 2);
    text(r, t, 7.5, false, Qt::AlignCenter);
  }

  // A label whose left edge stands at `at` (on the plan), pointing at `target`.
  void callout(const QString& label, QPointF at, QPointF target) {
    const QFontMetricsF fm(calloutFont_);
    const double w = (fm.horizontalAdvance(label) + 12) / sx_;
    const double h = (fm.height() + 6) / sy_;
    const QRectF plan(at.x(), at.y() - h / 2, w, h);
    const QPointF from = target.x() < plan.left()    ? QPointF(plan.left(), plan.center().y())
                         : target.x() > plan.right() ? QPointF(plan.right(), plan.center().y())
                         : target.y() < plan.top()   ? QPointF(plan.center().x(), plan.top())
                                                     : QPointF(plan.center().x(), plan.bottom());
    lines_.push_back({from, target});
    // Converted back to pixels and rounded, since the screen places labels in the picture's pixel
    // space.
    const QRect place(qRound(plan.left() * sx_), qRound(plan.top() * sy_), qRound(w * sx_),
                      qRound(h * sy_));
    callouts_.push_back({label, place});
  }

  // Lines are drawn last so they lie over everything sketched. The painter is ended so the
  // returned pixmap is complete. Call this once, after all other drawing.
  GuidePicture finish() {
    p_.setPen(QPen(kPointer, 1));
    for (const auto& [from, to] : lines_) {
      p_.drawLine(from, to);
      p_.setBrush(kPointer);
      p_.drawEllipse(to, 1.6, 1.6);
    }
    p_.end();
    return {picture_, callouts_};
  }

 private:
  // Declared before p_ so the pixmap exists when the constructor calls begin() on it.
  QPixmap picture_;
  double sx_, sy_;
  QFont calloutFont_;
  QPainter p_;
  // Start and end points of each pointer line, in plan units, held until finish().
  std::vector<std::pair<QPointF, QPointF>> lines_;
  std::vector<GuideCallout> callouts_;
};

// Step 3: the File menu with New and Open.
GuidePicture FileMenu(const GuideModel& model, QSize size, double points) {
  Sketch s(size, points);
  const QRectF client =
      s.window(QRectF(6, 34, 244, 238), QStringLiteral("Toolbox - ") + model.englishName);
  const auto items = s.menu(QRectF(client.left(), client.top(), client.width(), 14),
                            {QStringLiteral("File"), QStringLiteral("Edit"),
                             QStringLiteral("Solution"), QStringLiteral("Help")},
                            0);
  // The dropdown under File.
  const QStringList entries = {QStringLiteral("New"), QStringLiteral("Open..."),
                               QStringLiteral("Save"), QStringLiteral("Save As..."),
                               QStringLiteral("Exit")};
  // Each entry is 16 tall plus 4 of padding. Five entries give 16 * 5 + 4 = 84.
  const QRectF drop(items[0].left(), items[0].bottom(), 78, 16.0 * entries.size() + 4);
  QPainter& p = s.painter();
  p.setPen(QPen(kFrame, 1));
  p.setBrush(Qt::white);
  p.drawRect(drop);
  std::vector<QRectF> rows;
  for (int k = 0; k < entries.size(); ++k) {
    const QRectF r(drop.left() + 2, drop.top() + 2 + 16.0 * k, drop.width() - 4, 16);
    if (k == 0) p.fillRect(r, QColor(0xC8, 0xDA, 0xF2));
    s.text(r.adjusted(6, 0, 0, 0), entries[k]);
    rows.push_back(r);
  }
  // All row labels share one left edge, and their growing y offsets (+4, +16, +28, +30) keep the
  // labels from overlapping while each line reaches its own row.
  const double right = 150;
  s.callout(QStringLiteral("文件"), QPointF(items[0].right() + 30, 13),
            QPointF(items[0].center().x(), items[0].top() + 2));
  s.callout(QStringLiteral("新建"), QPointF(right, rows[0].center().y() + 4),
            QPointF(rows[0].left() + 30, rows[0].center().y()));
  s.callout(QStringLiteral("打开"), QPointF(right, rows[1].center().y() + 16),
            QPointF(rows[1].left() + 44, rows[1].center().y()));
  s.callout(QStringLiteral("保存"), QPointF(right, rows[2].center().y() + 28),
            QPointF(rows[2].left() + 32, rows[2].center().y()));
  s.callout(QStringLiteral("退出"), QPointF(right, rows[4].center().y() + 30),
            QPointF(rows[4].left() + 28, rows[4].center().y()));
  s.text(QRectF(client.left() + 8, client.bottom() - 44, client.width() - 16, 36),
         QStringLiteral("新数据选“新建”，已存的数据选“打开”"), 7.5, false,
         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
  return s.finish();
}

// Step 4: the problem's features, then OK.
GuidePicture Features(const GuideModel& model, QSize size, double points) {
  Sketch s(size, points);
  const QRectF client = s.window(QRectF(6, 30, 160, 200), QStringLiteral("Problem Features"));
  const double left = client.left() + 8;
  s.text(QRectF(left, client.top() + 6, client.width() - 16, 16), model.englishName, 8, true);
  s.text(QRectF(left, client.top() + 30, 100, 16), QStringLiteral("Variables:"));
  s.box(QRectF(left + 100, client.top() + 30, 40, 16), QStringLiteral("2"));
  s.text(QRectF(left, client.top() + 54, 100, 16), QStringLiteral("Constraints:"));
  s.box(QRectF(left + 100, client.top() + 54, 40, 16), QStringLiteral("2"));
  s.text(QRectF(left, client.top() + 80, 130, 16), QStringLiteral("Optimization Type:"));
  s.text(QRectF(left + 6, client.top() + 98, 130, 14), QStringLiteral("(•) Maximize"));
  s.text(QRectF(left + 6, client.top() + 114, 130, 14), QStringLiteral("( ) Minimize"));
  const QRectF ok(left + 6, client.bottom() - 30, 50, 20);
  s.button(ok, QStringLiteral("OK"));
  s.button(QRectF(left + 72, client.bottom() - 30, 60, 20), QStringLiteral("Cancel"));
  const double right = 178;
  // The model's own name labels the title line it points at.
  s.callout(model.name, QPointF(right, client.top() + 14), QPointF(left + 96, client.top() + 14));
  s.callout(QStringLiteral("变量个数"), QPointF(right, client.top() + 42),
            QPointF(left + 140, client.top() + 38));
  s.callout(QStringLiteral("约束条件个数"), QPointF(right - 8, client.top() + 70),
            QPointF(left + 140, client.top() + 62));
  s.callout(QStringLiteral("优化类型"), QPointF(right, client.top() + 104),
            QPointF(left + 96, client.top() + 88));
  s.callout(QStringLiteral("点击“OK”"), QPointF(60, client.bottom() + 26),
            QPointF(ok.center().x(), ok.bottom()));
  return s.finish();
}

// Step 5: the data, Edit to change them, Solution to solve.
GuidePicture DataWindow(const GuideModel& model, QSize size, double points) {
  Sketch s(size, points);
  const QRectF client = s.window(QRectF(6, 8, 244, 190), model.englishName);
  const auto items = s.menu(QRectF(client.left(), client.top(), client.width(), 14),
                            {QStringLiteral("File"), QStringLiteral("Edit"),
                             QStringLiteral("Solution"), QStringLiteral("Help")});
  // The problem's grid: the objective and two constraints.
  const QStringList rows[] = {
      {QString(), QStringLiteral("X1"), QStringLiteral("X2"), QString(), QStringLiteral("RHS")},
      {QStringLiteral("Max"), QStringLiteral("3"), QStringLiteral("2"), QString(), QString()},
      {QStringLiteral("C1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("<="),
       QStringLiteral("4")},
      {QStringLiteral("C2"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("<="),
       QStringLiteral("6")},
  };
  // One width per column, so every grid row must have at most five entries. The grid is 184 wide
  // in all.
  const double widths[] = {34, 40, 40, 30, 40};
  double y = client.top() + 26;
  for (const QStringList& row : rows) {
    double x = client.left() + 10;
    for (int c = 0; c < row.size(); ++c) {
      const QRectF cell(x, y, widths[c], 18);
      // The address comparison picks out the header row, since the loop iterates by reference. The
      // header row and first column are drawn as bold labels, and the rest as input boxes inset by
      // 1.
      if (c == 0 || &row == &rows[0]) {
        s.text(cell, row[c], 7.5, true, Qt::AlignCenter);
      } else {
        s.box(cell.adjusted(1, 1, -1, -1), row[c]);
      }
      x += widths[c];
    }
    // Cells are 18 tall on a 20 pitch, leaving a 2-unit gap between rows.
    y += 20;
  }
  s.callout(QStringLiteral("编辑"), QPointF(70, client.bottom() + 30),
            QPointF(items[1].center().x(), items[1].bottom()));
  s.callout(QStringLiteral("求解"), QPointF(150, client.bottom() + 30),
            QPointF(items[2].center().x(), items[2].bottom()));
  s.text(QRectF(12, client.bottom() + 48, 236, 30),
         QStringLiteral("输入或修改数据后，点击 Solution（解）"), 7.5, false,
         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
  return s.finish();
}

// Step 6: the solution.
GuidePicture Solution(const GuideModel& /*model*/, QSize size, double points) {
  Sketch s(size, points);
  const QRectF client = s.window(QRectF(6, 8, 244, 200), QStringLiteral("Solution"));
  const double left = client.left() + 10;
  s.text(QRectF(left, client.top() + 8, 220, 16),
         QStringLiteral("Objective Function Value = 12.000"), 7.5, true);
  s.text(QRectF(left, client.top() + 36, 70, 16), QStringLiteral("Variable"), 7.5, true);
  s.text(QRectF(left + 80, client.top() + 36, 70, 16), QStringLiteral("Value"), 7.5, true);
  s.text(QRectF(left, client.top() + 56, 70, 16), QStringLiteral("X1"));
  s.text(QRectF(left + 80, client.top() + 56, 70, 16), QStringLiteral("4.000"));
  s.text(QRectF(left, client.top() + 74, 70, 16), QStringLiteral("X2"));
  s.text(QRectF(left + 80, client.top() + 74, 70, 16), QStringLiteral("0.000"));
  const QRectF change(left, client.bottom() - 30, 90, 20);
  s.button(change, QStringLiteral("Change Model"));
  s.button(QRectF(left + 104, client.bottom() - 30, 60, 20), QStringLiteral("Exit"));
  s.callout(QStringLiteral("目标函数值"), QPointF(150, client.top() + 48),
            QPointF(left + 100, client.top() + 24));
  s.callout(QStringLiteral("变量"), QPointF(left + 4, client.top() + 116),
            QPointF(left + 6, client.top() + 90));
  s.callout(QStringLiteral("变量值"), QPointF(150, client.top() + 80),
            QPointF(left + 110, client.top() + 44));
  s.callout(QStringLiteral("改变模型"), QPointF(80, client.bottom() + 28),
            QPointF(change.center().x(), change.bottom()));
  return s.finish();
}

}  // namespace

// Each sketch gets its own Sketch and pixmap at the same size and label font. The vector order is
// steps 3 to 6, which the screen's picture places and label numbering rely on.
std::vector<GuidePicture> ToolboxGuidePictures(const GuideModel& model, QSize size,
                                               double calloutPoints) {
  return {FileMenu(model, size, calloutPoints), Features(model, size, calloutPoints),
          DataWindow(model, size, calloutPoints), Solution(model, size, calloutPoints)};
}

}  // namespace lp::guide
