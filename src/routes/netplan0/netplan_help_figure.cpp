#include "routes/netplan0/netplan_help_figure.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <vector>

#include "routes/netplan_examples.h"
#include "routes/netplan_method.h"

namespace routes::netplan0_ui {
namespace {

struct FigureArc {
  int from, to, length;
};
// The help example: node k at place kPlaces[k], its arcs with their lengths.
constexpr std::array<int, 7> kPlaces = {0, 3, 6, 14, 21, 24, 23};
constexpr std::array<FigureArc, 7> kArcs = {
    {{1, 2, 7}, {1, 3, 8}, {2, 4, 8}, {3, 4, 8}, {3, 5, 6}, {4, 6, 5}, {5, 6, 6}}};
// Shortest lengths from the start node to node k: what the forward way writes at each node.
constexpr std::array<int, 7> kFromStart = {0, 0, 7, 8, 15, 14, 20};

// The place's point in a figure of `size`, the results screen's drawing area scaled to fit.
QPointF At(int place, const QSizeF& size) {
  const double x = (PlaceX(place) - 150) / (14500 - 150);
  const double y = (PlaceY(place) - 2500) / (9200 - 2500);
  return QPointF(30 + x * (size.width() - 60), 30 + y * (size.height() - 60));
}

void Arrow(QPainter& p, QPointF from, QPointF to, double gap) {
  const QLineF line(from, to);
  if (line.length() <= 2 * gap) return;
  const QLineF shown(line.pointAt(gap / line.length()), line.pointAt(1 - gap / line.length()));
  p.drawLine(shown);
  QLineF head(shown.p2(), shown.p1());
  head.setLength(9);
  QLineF left = head, right = head;
  left.setAngle(head.angle() + 25);
  right.setAngle(head.angle() - 25);
  p.drawLine(left);
  p.drawLine(right);
}

void Node(QPainter& p, QPointF at, const QString& name, const QString& note, QColor ring) {
  p.setPen(QPen(ring, 2));
  p.setBrush(Qt::white);
  p.drawEllipse(at, 13, 13);
  p.setPen(Qt::black);
  p.drawText(QRectF(at.x() - 13, at.y() - 13, 26, 26), Qt::AlignCenter, name);
  if (!note.isEmpty()) {
    p.setPen(QColor(0, 110, 0));
    p.drawText(at + QPointF(-10, -20), note);
  }
  p.setBrush(Qt::NoBrush);
}

bool OnPath(const std::vector<int>& path, int from, int to) {
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    if (path[i] == from && path[i + 1] == to) return true;
  }
  return false;
}

}  // namespace

NetHelpFigure::NetHelpFigure(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
  setObjectName(QStringLiteral("Picture1"));
}

void NetHelpFigure::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), Qt::white);
  p.setPen(Qt::gray);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  const QSizeF size = this->size();
  if (kind_ == Kind::kPlaces) {
    for (int place = 1; place <= kNetPlaces; ++place) {
      const QPointF at = At(place, size);
      p.setPen(QPen(QColor(0, 0, 200), 1));
      p.drawEllipse(at, 11, 11);
      p.setPen(Qt::black);
      p.drawText(QRectF(at.x() - 12, at.y() - 11, 24, 22), Qt::AlignCenter, QString::number(place));
    }
    return;
  }
  for (const FigureArc& arc : kArcs) {
    QColor colour = Qt::black;
    double width = 1;
    if (kind_ == Kind::kPaths && OnPath(kHelpCriticalPath, arc.from, arc.to)) colour = Qt::red;
    if (kind_ == Kind::kPaths && OnPath(kHelpShortestPath, arc.from, arc.to)) {
      colour = colour == Qt::red ? QColor(160, 0, 200) : QColor(Qt::blue);  // on both paths
    }
    if (colour != Qt::black) width = 3;
    const QPointF a = At(kPlaces[arc.from], size), b = At(kPlaces[arc.to], size);
    p.setPen(QPen(colour, width));
    Arrow(p, a, b, 14);
  }
  // The lengths after all the lines, each on a patch of the paper, so no line runs through one.
  p.setPen(Qt::black);
  for (const FigureArc& arc : kArcs) {
    const QPointF a = At(kPlaces[arc.from], size), b = At(kPlaces[arc.to], size);
    const QPointF at = (a + b) / 2 + QPointF(4, -4);
    const QString length = QString::number(arc.length);
    p.fillRect(p.fontMetrics().boundingRect(length).translated(at.toPoint()).adjusted(-2, -1, 2, 1),
               Qt::white);
    p.drawText(at, length);
  }
  for (int node = 1; node <= 6; ++node) {
    QString note;
    if (kind_ == Kind::kFromEnd) note = QString::number(kHelpShortestLabels[node]);
    if (kind_ == Kind::kFromStart) note = QString::number(kFromStart[node]);
    Node(p, At(kPlaces[node], size), QString::number(node), note, QColor(0, 0, 200));
  }
  if (kind_ == Kind::kPaths) {
    p.setPen(QColor(0xC0, 0, 0));  // the red of the line, a shade darker to read in small print
    p.drawText(QPointF(10, size.height() - 26), QStringLiteral("红: 主要矛盾线 1→3→4→6，总长 21"));
    p.setPen(Qt::blue);
    p.drawText(QPointF(10, size.height() - 8), QStringLiteral("蓝: 最短路径 1→2→4→6，总长 20"));
  }
}

}  // namespace routes::netplan0_ui
