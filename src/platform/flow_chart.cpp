#include "platform/flow_chart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/drawn_picture.h"
#include "platform/fonts.h"

namespace platform {
namespace {

constexpr double kMargin = 4;
constexpr double kLoopLane = 18;      // room on the left for a loop's line and label
constexpr double kSideGap = 18;       // arrow from a node to its side box
constexpr double kHeadLength = 6;     // an arrow's head, along the arrow
constexpr double kHeadHalfWidth = 3;  // and across it, either side of the line
constexpr double kLabelClear = 3;     // from a label beside an arrow to the reach of its head
constexpr double kInkClear = 2;       // from a label's ink above an arrow to the reach of its head
constexpr double kSideShare = 0.28;   // of the width, for side boxes
constexpr double kMaxGap = 18;
constexpr double kMinGap = 7;
constexpr double kLargestPoints = 9.5;
constexpr double kSmallestPoints = 6.5;
constexpr int kTextFlags = Qt::AlignCenter;
// A text may break after these (and where it says "\n").
const QString kBreakAfter = QStringLiteral("，；：、。,;: ）)");

QColor Fill(NodeShape shape) {
  switch (shape) {
    // clang-format off
    case NodeShape::kTerminal: return QColor(0xDD, 0xF0, 0xDA);
    case NodeShape::kProcess: return QColor(0xE2, 0xEC, 0xFA);
    case NodeShape::kInOut: return QColor(0xFF, 0xF2, 0xCF);
    case NodeShape::kDecision: return QColor(0xFC, 0xE1, 0xCC);
      // clang-format on
  }
  return Qt::white;
}

// The part of a node's width that its text may take.
double TextWidth(NodeShape shape, double width) {
  switch (shape) {
    // clang-format off
    case NodeShape::kDecision: return width * 0.58;
    case NodeShape::kInOut: return width - 20;
    default: return width - 8;
      // clang-format on
  }
}

// `text` with line breaks where it has no more room in `width`: after punctuation only, so
// a word is never cut; a piece wider than `width` keeps a line of its own.
QString BreakText(const QFontMetricsF& fm, const QString& text, double width) {
  QStringList lines;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QStringList pieces;
    QString piece;
    for (const QChar c : paragraph) {
      piece += c;
      if (kBreakAfter.contains(c)) {
        pieces << piece;
        piece.clear();
      }
    }
    if (!piece.isEmpty() || pieces.isEmpty()) pieces << piece;
    QString line;
    for (const QString& p : pieces) {
      if (!line.isEmpty() && fm.horizontalAdvance(line + p) > width) {
        lines << line;
        line.clear();
      }
      line += p;
    }
    lines << line;
  }
  return lines.join(QLatin1Char('\n'));
}

// The widest line of a text broken by BreakText.
double WidestLine(const QFontMetricsF& fm, const QString& broken) {
  double widest = 0;
  for (const QString& line : broken.split(QLatin1Char('\n'))) {
    widest = std::max(widest, fm.horizontalAdvance(line));
  }
  return widest;
}

double TextHeight(const QFontMetricsF& fm, const QString& broken) {
  return fm.boundingRect(QRectF(0, 0, 10000, 10000), kTextFlags, broken).height();
}

// Height of a node whose text is `textHeight` high.
double NodeHeight(NodeShape shape, double textHeight) {
  if (shape == NodeShape::kDecision) return std::max(textHeight / 0.46, textHeight + 12);
  return textHeight + 7;
}

struct Geometry {
  double points = kLargestPoints;
  double gap = kMaxGap;
  double titleHeight = 0;
  double mainLeft = 0, mainWidth = 0;
  double sideLeft = 0, sideWidth = 0;
  std::vector<double> heights;      // per node
  std::vector<double> sideHeights;  // per node, 0 without a branch
  double total = 0;                 // height that the nodes need, title and margins included
  bool tooWide = false;             // a word wider than its box
  std::vector<QString> texts;       // node texts, then side texts, broken into lines
  std::vector<QString> sideTexts;   // per node, broken into lines
};

// The height an arrow's label needs between two nodes.
double LabelHeight(double points) {
  return QFontMetricsF(platform::FontFor(platform::kHei, points - 0.5)).height() + 2;
}

// The gap under a node: an arrow with a label stands in it clear of both nodes.
double GapBelow(const FlowNode& n, double gap, double points) {
  return !n.stops && !n.downLabel.isEmpty() ? std::max(gap, LabelHeight(points)) : gap;
}

Geometry Measure(const FlowChart& chart, QSize size, double points, double gap) {
  Geometry g;
  g.points = points;
  g.gap = gap;
  const bool loops = std::any_of(chart.nodes.begin(), chart.nodes.end(),
                                 [](const FlowNode& n) { return n.loopTarget >= 0; });
  const bool sides = std::any_of(chart.nodes.begin(), chart.nodes.end(),
                                 [](const FlowNode& n) { return !n.sideText.isEmpty(); });
  const double width = size.width();
  g.sideWidth = sides ? width * kSideShare : 0;
  g.mainLeft = kMargin + (loops ? kLoopLane : 0);
  g.mainWidth = width - g.mainLeft - kMargin - (sides ? g.sideWidth + kSideGap : 0);
  g.sideLeft = g.mainLeft + g.mainWidth + kSideGap;
  g.sideWidth = sides ? width - kMargin - g.sideLeft : 0;
  const QFont font = platform::FontFor(platform::kHei, points);
  const QFontMetricsF fm(font);
  if (!chart.title.isEmpty()) {
    const QFontMetricsF tm(platform::FontFor(platform::kHei, points + 0.5, true));
    g.titleHeight = TextHeight(tm, BreakText(tm, chart.title, width - 2 * kMargin)) + 4;
  }
  g.total = 2 * kMargin + g.titleHeight;
  for (const FlowNode& n : chart.nodes) {
    const double textWidth = TextWidth(n.shape, g.mainWidth);
    const QString text = BreakText(fm, n.text, textWidth);
    g.tooWide = g.tooWide || WidestLine(fm, text) > textWidth;
    g.texts.push_back(text);
    const double h = NodeHeight(n.shape, TextHeight(fm, text));
    g.heights.push_back(h);
    const QString side =
        n.sideText.isEmpty() ? QString() : BreakText(fm, n.sideText, g.sideWidth - 8);
    g.tooWide = g.tooWide || WidestLine(fm, side) > g.sideWidth - 8;
    g.sideTexts.push_back(side);
    g.sideHeights.push_back(side.isEmpty() ? 0 : TextHeight(fm, side) + 7);
    g.total += h;
  }
  for (const QString& side : g.sideTexts) {
    if (!side.isEmpty()) g.texts.push_back(side);
  }
  for (size_t i = 0; i + 1 < chart.nodes.size(); ++i) {
    g.total += GapBelow(chart.nodes[i], gap, points);
  }
  return g;
}

// The largest font (then the widest gaps) with which the chart fits.
Geometry Fit(const FlowChart& chart, QSize size, bool* fits) {
  for (double points = kLargestPoints; points >= kSmallestPoints - 1e-9; points -= 0.5) {
    for (double gap = kMaxGap; gap >= kMinGap - 1e-9; gap -= 1) {
      Geometry g = Measure(chart, size, points, gap);
      if (g.total <= size.height() && !g.tooWide) {
        *fits = true;
        return g;
      }
    }
  }
  *fits = false;
  return Measure(chart, size, kSmallestPoints, kMinGap);
}

// The ink of `path` drawn with a pen of `width`: its outline at that width, and its inside
// when it is closed.
QPainterPath Ink(const QPainterPath& path, double width) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  QPainterPath ink = stroker.createStroke(path);
  return path.elementAt(path.elementCount() - 1) == path.elementAt(0) ? ink.united(path) : ink;
}

// A line drawn with the painter's pen; its ink.
QPainterPath Line(QPainter& p, QPointF from, QPointF to) {
  p.drawLine(from, to);
  QPainterPath line(from);
  line.lineTo(to);
  return Ink(line, p.pen().widthF());
}

// An arrow from `from` to `to`; its ink (line and head).
QPainterPath Arrow(QPainter& p, QPointF from, QPointF to) {
  QPainterPath ink = Line(p, from, to);
  QPointF d = to - from;
  const double length = std::hypot(d.x(), d.y());
  if (length < 1) return ink;
  d /= length;
  const QPointF normal(-d.y(), d.x());
  const QPolygonF head({to, to - d * kHeadLength + normal * kHeadHalfWidth,
                        to - d * kHeadLength - normal * kHeadHalfWidth, to});
  p.save();
  p.setBrush(kPictureInk);
  p.drawPolygon(head);
  p.restore();
  QPainterPath outline;
  outline.addPolygon(head);
  return ink.united(Ink(outline, p.pen().widthF()));
}

void Shape(QPainter& p, NodeShape shape, const QRectF& r) {
  p.setBrush(Fill(shape));
  switch (shape) {
    case NodeShape::kTerminal:
      p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
      break;
    case NodeShape::kProcess:
      p.drawRect(r);
      break;
    case NodeShape::kInOut: {
      const double slant = 8;
      p.drawPolygon(QPolygonF({QPointF(r.left() + slant, r.top()), r.topRight(),
                               QPointF(r.right() - slant, r.bottom()), r.bottomLeft()}));
      break;
    }
    case NodeShape::kDecision:
      p.drawPolygon(
          QPolygonF({QPointF(r.center().x(), r.top()), QPointF(r.right(), r.center().y()),
                     QPointF(r.center().x(), r.bottom()), QPointF(r.left(), r.center().y())}));
      break;
  }
}

// An arrow's label placed at `at` by `align`; where it was drawn (empty for no label).
FlowLabel Label(QPainter& p, const QString& text, QPointF at, double points, Qt::Alignment align) {
  if (text.isEmpty()) return {};
  p.save();
  const QFont font = platform::FontFor(platform::kHei, points - 0.5);
  p.setFont(font);
  p.setPen(kPictureMark);
  const QFontMetricsF fm(font);
  QRectF place(QPointF(0, 0), QSizeF(fm.horizontalAdvance(text), fm.height()));
  place.moveCenter(at);
  if (align & Qt::AlignLeft) place.moveLeft(at.x());
  if (align & Qt::AlignRight) place.moveRight(at.x());
  // Drawn on its baseline, so the glyphs' ink is known to the pixel; a label above or under
  // its line is placed by its ink's lowest or highest pixel, whatever its glyphs' descent.
  const QRectF glyphs = fm.tightBoundingRect(text);
  if (align & Qt::AlignBottom) place.moveTop(at.y() - glyphs.bottom() - fm.ascent());
  if (align & Qt::AlignTop) place.moveTop(at.y() - glyphs.top() - fm.ascent());
  const QPointF baseline(place.left(), place.top() + fm.ascent());
  p.drawText(baseline, text);
  p.restore();
  return {text, place, glyphs.translated(baseline)};
}

// An arrow's label, drawn once the shapes are down so that nothing covers it.
struct PendingLabel {
  QString text;
  QPointF at;
  Qt::Alignment align;
};

}  // namespace

QPixmap DrawFlowChart(const FlowChart& chart, QSize size, FlowChartLayout* layout) {
  bool fits = false;
  const Geometry g = Fit(chart, size, &fits);
  // Room left over goes into the gaps, up to the widest.
  double gap = g.gap;
  if (fits && chart.nodes.size() > 1) {
    const double spare = size.height() - g.total;
    gap = std::min(kMaxGap + 6, gap + spare / static_cast<double>(chart.nodes.size() - 1));
  }

  QPixmap picture(size);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QFont font = platform::FontFor(platform::kHei, g.points);

  double y = kMargin;
  if (!chart.title.isEmpty()) {
    p.setFont(platform::FontFor(platform::kHei, g.points + 0.5, true));
    p.setPen(kPictureInk);
    p.drawText(QRectF(kMargin, y, size.width() - 2 * kMargin, g.titleHeight), kTextFlags,
               BreakText(QFontMetricsF(p.font()), chart.title, size.width() - 2 * kMargin));
    y += g.titleHeight;
  }
  std::vector<QRectF> rects;
  for (size_t i = 0; i < chart.nodes.size(); ++i) {
    rects.emplace_back(g.mainLeft, y, g.mainWidth, g.heights[i]);
    y += g.heights[i] + GapBelow(chart.nodes[i], gap, g.points);
  }
  std::vector<QRectF> sides(chart.nodes.size());
  for (size_t i = 0; i < chart.nodes.size(); ++i) {
    if (chart.nodes[i].sideText.isEmpty()) continue;
    const double h = g.sideHeights[i];
    double top = rects[i].center().y() - h / 2;
    top = std::clamp(top, kMargin, size.height() - kMargin - h);
    sides[i] = QRectF(g.sideLeft, top, g.sideWidth, h);
  }

  p.setPen(QPen(kPictureInk, 1.2));
  p.setFont(font);
  std::vector<PendingLabel> labels;
  std::vector<QPainterPath> arrows;
  for (size_t i = 0; i < chart.nodes.size(); ++i) {
    const FlowNode& n = chart.nodes[i];
    const QRectF& r = rects[i];
    // Down to the next node.
    if (!n.stops && i + 1 < chart.nodes.size()) {
      const QPointF from(r.center().x(), r.bottom());
      const QPointF to(r.center().x(), rects[i + 1].top());
      arrows.push_back(Arrow(p, from, to));
      // Beside the line, past the reach of its head, so "-1" reads as a label.
      labels.push_back({n.downLabel,
                        QPointF(from.x() + kHeadHalfWidth + kLabelClear, (from.y() + to.y()) / 2),
                        Qt::AlignLeft | Qt::AlignVCenter});
    }
    // Branch to the right.
    if (!n.sideText.isEmpty()) {
      const QRectF& s = sides[i];
      const QPointF from(r.right(), r.center().y());
      arrows.push_back(Arrow(p, from, QPointF(s.left(), from.y())));
      // Above the line and its head.
      labels.push_back({n.sideLabel,
                        QPointF(from.x() + kSideGap / 2, from.y() - kHeadHalfWidth - kInkClear),
                        Qt::AlignHCenter | Qt::AlignBottom});
      if (n.sideTarget >= 0 && n.sideTarget < static_cast<int>(rects.size())) {
        const QRectF& t = rects[static_cast<size_t>(n.sideTarget)];
        const double x = s.center().x();
        const double ty = t.center().y();
        arrows.push_back(Line(p, QPointF(x, s.bottom()), QPointF(x, ty)));
        arrows.push_back(Arrow(p, QPointF(x, ty), QPointF(t.right(), ty)));
      }
    }
    // Loop back up on the left.
    if (n.loopTarget >= 0 && n.loopTarget < static_cast<int>(rects.size())) {
      const QRectF& t = rects[static_cast<size_t>(n.loopTarget)];
      const double lane = kMargin + kLoopLane / 3;
      const QPointF from(r.left(), r.center().y());
      arrows.push_back(Line(p, from, QPointF(lane, from.y())));
      arrows.push_back(Line(p, QPointF(lane, from.y()), QPointF(lane, t.center().y())));
      arrows.push_back(Arrow(p, QPointF(lane, t.center().y()), QPointF(t.left(), t.center().y())));
      // Under the line, in the lane between the loop's upright and the node, where nothing
      // else is drawn.
      labels.push_back({n.loopLabel, QPointF((lane + r.left()) / 2, from.y() + kInkClear),
                        Qt::AlignHCenter | Qt::AlignTop});
    }
  }
  // Shapes and texts over the lines.
  for (size_t i = 0; i < chart.nodes.size(); ++i) {
    const FlowNode& n = chart.nodes[i];
    const QRectF& r = rects[i];
    p.setPen(QPen(kPictureInk, 1.2));
    Shape(p, n.shape, r);
    p.setPen(Qt::black);
    const double tw = TextWidth(n.shape, r.width());
    p.drawText(QRectF(r.center().x() - tw / 2, r.top(), tw, r.height()), kTextFlags, g.texts[i]);
    if (!n.sideText.isEmpty()) {
      const QRectF& s = sides[i];
      p.setPen(QPen(kPictureInk, 1.2));
      // A branch that ends is rounded at its corners; its text keeps the box's room.
      if (n.sideTarget >= 0) {
        Shape(p, NodeShape::kProcess, s);
      } else {
        p.setBrush(Fill(NodeShape::kTerminal));
        p.drawRoundedRect(s, 6, 6);
      }
      p.setPen(Qt::black);
      p.drawText(s.adjusted(4, 0, -4, 0), kTextFlags, g.sideTexts[i]);
    }
  }
  std::vector<FlowLabel> drawnLabels;
  for (const PendingLabel& l : labels) {
    drawnLabels.push_back(Label(p, l.text, l.at, g.points, l.align));
  }
  p.end();
  if (layout) {
    layout->nodes = rects;
    layout->sides = sides;
    layout->labels = std::move(drawnLabels);
    layout->arrows = arrows;
    layout->texts = g.texts;
    layout->points = g.points;
    layout->fits = fits;
  }
  return picture;
}

FlowNode Node(NodeShape shape, const QString& text) {
  FlowNode n;
  n.shape = shape;
  n.text = text;
  return n;
}

FlowNode Decision(const QString& question, const QString& down, const QString& side,
                  const QString& sideText, int target) {
  FlowNode n = Node(NodeShape::kDecision, question);
  n.downLabel = down;
  n.sideLabel = side;
  n.sideText = sideText;
  n.sideTarget = target;
  return n;
}

FlowNode Loop(FlowNode n, int target, const QString& label) {
  n.loopTarget = target;
  n.loopLabel = label;
  return n;
}

std::function<QPixmap(QSize)> FlowChartDrawing(FlowChart (*describe)()) {
  return [describe](QSize size) { return DrawFlowChart(describe(), size); };
}

}  // namespace platform
