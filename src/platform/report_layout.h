// Lays a core::Report out on a paint device: the report's print statements, with a
// current position in twips, print zones of 14 average character widths of the current
// font, line ends by the font's line height. The screen canvas and the printer both paint
// what this returns, so the two copies of a report agree.
#pragma once

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPaintDevice>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

#include "core/report.h"

namespace platform {

struct ReportDrawItem {
  enum class Kind { kText, kLine, kCircle, kEndDoc };
  Kind kind = Kind::kText;
  QPointF topLeft;  // text: top-left of the text, device pixels
  QString text;
  QFont font;
  QColor color;
  QLineF line;
  QPointF center;
  double radius = 0;
  QRectF bounds;  // what the item covers, device pixels
};

struct ReportLayout {
  std::vector<ReportDrawItem> items;
  QRectF extent;  // union of every item's bounds, from (0, 0)
};

struct LayoutTarget {
  QPaintDevice* device = nullptr;  // whose font metrics are used; nullptr: the screen
  double pixelsPerTwip = 1.0 / 15;  // device pixels per twip
  QFont baseFont;                   // the target's font before the report sets one
};

// Width of one print-zone column of `font` on `device`: the average character width, or,
// for faces that state a full-width average, the width of a half-width digit.
double ColumnWidth(const QFont& font, QPaintDevice* device);

// Height of one report line of `font` on `device`, in device pixels.
double LineHeight(const QFont& font, QPaintDevice* device);

// The report's items in drawing order. A Clear drops everything drawn before it since the
// last end of document and puts the position back to (0, 0).
ReportLayout LayoutReport(const core::Report& report, const LayoutTarget& target);

// Paints one item, shifted up by `yOffset` device pixels (for pages after the first).
void PaintItem(QPainter& painter, const ReportDrawItem& item, double yOffset = 0);

}  // namespace platform
