// Flow charts drawn from a small description: a column of nodes read from top to bottom,
// each joined to the next by an arrow, with an optional branch to the right (a box of its
// own that ends there or rejoins a later node) and an optional loop back up on the left.
// The picture fits the size it is drawn at: the font shrinks until every node fits. Texts
// break where they say ("\n") and after punctuation, never inside a word ("返回").
#pragma once

#include <QPainterPath>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

namespace platform {

enum class NodeShape {
  kTerminal,  // start and end: a rounded box
  kProcess,   // a step: a box
  kInOut,     // reading or printing: a slanted box
  kDecision,  // a question: a diamond
};

struct FlowNode {
  NodeShape shape = NodeShape::kProcess;
  QString text;
  // The arrow down to the next node: its label ("是"), or none when this node is the last
  // or `stops` is set.
  QString downLabel;
  bool stops = false;
  // Branch to the right: the arrow's label and the box it leads to (text; empty: no branch).
  // The box ends there (drawn as a terminal) when sideTarget is -1, otherwise its arrow
  // comes back into node sideTarget from the right.
  QString sideLabel;
  QString sideText;
  int sideTarget = -1;
  // Loop on the left: back up into node loopTarget (-1: none), with the arrow's label.
  int loopTarget = -1;
  QString loopLabel;
};

struct FlowChart {
  QString title;  // drawn at the top; empty: none
  std::vector<FlowNode> nodes;
};

// An arrow's label ("是", "有", "无") as drawn: its text, its line box and the ink its glyphs
// cover (both empty for an arrow without a label).
struct FlowLabel {
  QString text;
  QRectF box;
  QRectF ink;
};

// Where the chart's parts were drawn, for tests: node and side-box rectangles in pixels.
struct FlowChartLayout {
  std::vector<QRectF> nodes;
  std::vector<QRectF> sides;  // empty rectangle for a node without a branch
  std::vector<FlowLabel> labels;
  // Every line and arrow as drawn, each with its pen's width and its head.
  std::vector<QPainterPath> arrows;
  // Each node's and side box's text with the line breaks it was drawn with (node texts
  // first, then the side boxes' in node order).
  std::vector<QString> texts;
  double points = 0;  // the font size the chart was drawn with
  bool fits = false;  // every node fitted in the picture at the smallest font
};

// Builders for a chart's nodes: a node of a shape and text; a question (a diamond) with its two
// ways on, the arrow down to the next node labelled `down` and the branch to the right labelled
// `side` into the box `sideText` (which ends there, or rejoins node `target`); and a node's loop
// back up on the left.
FlowNode Node(NodeShape shape, const QString& text);
FlowNode Decision(const QString& question, const QString& down, const QString& side,
                  const QString& sideText, int target = -1);
FlowNode Loop(FlowNode n, int target, const QString& label);

// Draws `chart` on a white picture of `size` pixels; `layout`, when given, receives where.
QPixmap DrawFlowChart(const FlowChart& chart, QSize size, FlowChartLayout* layout = nullptr);

// The drawing of the chart `describe` gives, for a picture drawn at its size (AddPicture).
std::function<QPixmap(QSize)> FlowChartDrawing(FlowChart (*describe)());

}  // namespace platform
