// Whether a flow chart fits the picture it is drawn on, readably: shared by the screen tests
// of every program that draws one (platform/flow_chart.h). ChartProblems draws `chart` at
// `size` and lists what is wrong: a node that does not fit at the smallest font, a font below
// 7 points, boxes that leave the picture or lie over each other, an arrow's label outside the
// picture or over a box, an arrow's label touching a line or arrow head (the minus of "-1"
// merging into its arrow), a text broken inside a word (only where it says "\n" or after
// punctuation), a branch or loop to a node the chart does not have.
#pragma once

#include <QPainterPath>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/flow_chart.h"

namespace flowtest {

inline QStringList ChartProblems(const platform::FlowChart& chart, QSize size) {
  QStringList problems;
  platform::FlowChartLayout layout;
  const QPixmap picture = platform::DrawFlowChart(chart, size, &layout);
  if (picture.size() != size) problems << QStringLiteral("drawn at another size");
  if (!layout.fits) problems << QStringLiteral("the nodes do not fit at the smallest font");
  if (layout.points < 7) problems << QStringLiteral("drawn at %1 points").arg(layout.points);
  const QRectF whole(0, 0, size.width(), size.height());
  std::vector<QRectF> boxes = layout.nodes;
  for (const QRectF& s : layout.sides) {
    if (!s.isEmpty()) boxes.push_back(s);
  }
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (!whole.contains(boxes[i])) problems << QStringLiteral("box %1 leaves the picture").arg(i);
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      if (boxes[i].intersects(boxes[j]))
        problems << QStringLiteral("boxes %1 and %2 meet").arg(i).arg(j);
    }
  }
  // The arrows' labels lie in the picture, clear of every box, so none is half covered.
  bool labelled = false;
  for (const platform::FlowLabel& drawn : layout.labels) {
    const QRectF& label = drawn.box;
    if (label.isEmpty()) continue;
    labelled = true;
    if (!whole.contains(label)) problems << QStringLiteral("a label leaves the picture");
    for (size_t i = 0; i < boxes.size(); ++i) {
      if (label.intersects(boxes[i])) problems << QStringLiteral("a label over box %1").arg(i);
    }
  }
  if (!labelled) problems << QStringLiteral("no arrow is labelled");
  // A label's ink stands a pixel clear of every line and arrow head, so a sign or a stroke of
  // it never reads as part of an arrow.
  for (const platform::FlowLabel& label : layout.labels) {
    if (label.ink.isEmpty()) continue;
    for (const QPainterPath& arrow : layout.arrows) {
      if (arrow.intersects(label.ink.adjusted(-1, -1, 1, 1))) {
        problems << QStringLiteral("the label \"%1\" touches a line").arg(label.text);
        break;
      }
    }
  }
  // Texts break where they say or after punctuation, never inside a word ("返/回").
  std::vector<QString> written;
  for (const platform::FlowNode& n : chart.nodes) written.push_back(n.text);
  for (const platform::FlowNode& n : chart.nodes) {
    if (!n.sideText.isEmpty()) written.push_back(n.sideText);
  }
  if (layout.texts.size() != written.size()) {
    problems << QStringLiteral("%1 texts drawn of %2").arg(layout.texts.size()).arg(written.size());
    return problems;
  }
  for (size_t i = 0; i < written.size(); ++i) {
    const QString& drawn = layout.texts[i];
    qsizetype j = 0;  // where the drawn text is in the written one
    for (qsizetype k = 0; k < drawn.size(); ++k) {
      if (j < written[i].size() && drawn[k] == written[i][j]) {
        ++j;
        continue;
      }
      if (drawn[k] != QLatin1Char('\n') ||
          !(k > 0 && QStringLiteral("，；：、。,;: ）)").contains(drawn[k - 1]))) {
        problems << QStringLiteral("\"%1\" is broken inside a word").arg(drawn);
        break;
      }
    }
    if (j != written[i].size()) problems << QStringLiteral("\"%1\" is drawn cut").arg(written[i]);
  }
  // Every branch and loop names a node of the chart.
  for (const platform::FlowNode& n : chart.nodes) {
    if (n.sideTarget >= static_cast<int>(chart.nodes.size()) ||
        n.loopTarget >= static_cast<int>(chart.nodes.size())) {
      problems << QStringLiteral("\"%1\" leads to no node").arg(n.text);
    }
  }
  return problems;
}

}  // namespace flowtest
