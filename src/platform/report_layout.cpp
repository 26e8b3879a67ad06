#include "platform/report_layout.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "platform/colors.h"
#include "platform/fonts.h"

namespace platform {
namespace {

constexpr int kZoneColumns = 14;

QFontMetricsF Metrics(const QFont& font, QPaintDevice* device) {
  return device ? QFontMetricsF(font, device) : QFontMetricsF(font);
}

struct Cursor {
  double x = 0;  // twips
  double y = 0;
  QColor color = Qt::black;
  QFont font;
};

class Layouter {
 public:
  explicit Layouter(const LayoutTarget& target) : target_(target) {
    cursor_.font = target.baseFont;
  }

  ReportLayout run(const core::Report& report) {
    for (const core::ReportOp& op : report.ops()) {
      std::visit([this](const auto& o) { apply(o); }, op);
    }
    for (const ReportDrawItem& item : layout_.items) {
      layout_.extent = layout_.extent.united(item.bounds);
    }
    return std::move(layout_);
  }

 private:
  double toPx(double twips) const { return twips * target_.pixelsPerTwip; }
  double toTwips(double px) const { return px / target_.pixelsPerTwip; }
  QFontMetricsF metrics() const { return Metrics(cursor_.font, target_.device); }

  void apply(const core::op::Text& o) {
    ReportDrawItem item;
    item.kind = ReportDrawItem::Kind::kText;
    item.text = QString::fromStdString(o.text);
    item.font = cursor_.font;
    item.color = cursor_.color;
    item.topLeft = QPointF(toPx(cursor_.x), toPx(cursor_.y));
    const QFontMetricsF fm = metrics();
    const double width = fm.horizontalAdvance(item.text);
    item.bounds = QRectF(item.topLeft, QSizeF(width, fm.height()));
    cursor_.x += toTwips(width);
    layout_.items.push_back(std::move(item));
  }
  void apply(const core::op::Zone&) {
    const double zone = toTwips(kZoneColumns * ColumnWidth(cursor_.font, target_.device));
    if (zone <= 0) return;
    cursor_.x = (std::floor(cursor_.x / zone + 1e-9) + 1) * zone;
  }
  void apply(const core::op::EndLine&) {
    cursor_.x = 0;
    cursor_.y += toTwips(LineHeight(cursor_.font, target_.device));
  }
  void apply(const core::op::SetX& o) { cursor_.x = o.twips; }
  void apply(const core::op::SetY& o) { cursor_.y = o.twips; }
  void apply(const core::op::Color& o) { cursor_.color = ColorFromRgb(o.rgb); }
  void apply(const core::op::FontSize& o) {
    if (o.points > 0) cursor_.font.setPointSizeF(o.points);
  }
  void apply(const core::op::Bold& o) { cursor_.font.setBold(o.on); }
  void apply(const core::op::FontName& o) { cursor_.font.setFamily(FontFamilyFor(o.name)); }
  void apply(const core::op::Clear&) {
    auto& items = layout_.items;
    size_t keep = items.size();
    while (keep > 0 && items[keep - 1].kind != ReportDrawItem::Kind::kEndDoc) --keep;
    items.resize(keep);
    cursor_.x = 0;
    cursor_.y = 0;
  }
  void apply(const core::op::Line& o) {
    ReportDrawItem item;
    item.kind = ReportDrawItem::Kind::kLine;
    item.line = QLineF(toPx(o.x1), toPx(o.y1), toPx(o.x2), toPx(o.y2));
    item.color = ColorFromRgb(o.rgb);
    item.bounds = QRectF(item.line.p1(), item.line.p2()).normalized().adjusted(-1, -1, 1, 1);
    // As on a form, a line leaves the current position at its end.
    cursor_.x = o.x2;
    cursor_.y = o.y2;
    layout_.items.push_back(std::move(item));
  }
  void apply(const core::op::Circle& o) {
    ReportDrawItem item;
    item.kind = ReportDrawItem::Kind::kCircle;
    item.center = QPointF(toPx(o.x), toPx(o.y));
    item.radius = toPx(o.radius);
    item.color = ColorFromRgb(o.rgb);
    item.bounds = QRectF(item.center.x() - item.radius, item.center.y() - item.radius,
                         2 * item.radius, 2 * item.radius).adjusted(-1, -1, 1, 1);
    cursor_.x = o.x;
    cursor_.y = o.y;
    layout_.items.push_back(std::move(item));
  }
  void apply(const core::op::EndDoc&) {
    ReportDrawItem item;
    item.kind = ReportDrawItem::Kind::kEndDoc;
    layout_.items.push_back(std::move(item));
    cursor_ = Cursor{};
    cursor_.font = target_.baseFont;
  }

  const LayoutTarget& target_;
  Cursor cursor_;
  ReportLayout layout_;
};

}  // namespace

double ColumnWidth(const QFont& font, QPaintDevice* device) {
  const QFontMetricsF fm = Metrics(font, device);
  const double average = fm.averageCharWidth();
  const double digit = fm.horizontalAdvance(QLatin1Char('0'));
  // Some CJK faces state an average wider than a half-width cell (the width of a Chinese
  // character, or of a mix); a print column is a half-width cell.
  if (average <= 0 || average > 1.1 * digit) return digit;
  return average;
}

double LineHeight(const QFont& font, QPaintDevice* device) {
  // Some faces state a line spacing below their height (a negative leading), which would
  // let Chinese lines touch; a line is never less than the font's height.
  const QFontMetricsF fm = Metrics(font, device);
  return std::max(fm.height(), fm.lineSpacing());
}

ReportLayout LayoutReport(const core::Report& report, const LayoutTarget& target) {
  return Layouter(target).run(report);
}

void PaintItem(QPainter& painter, const ReportDrawItem& item, double yOffset) {
  switch (item.kind) {
    case ReportDrawItem::Kind::kText: {
      painter.setFont(item.font);
      painter.setPen(item.color);
      const QFontMetricsF fm(item.font, painter.device());
      painter.drawText(QPointF(item.topLeft.x(), item.topLeft.y() - yOffset + fm.ascent()),
                       item.text);
      break;
    }
    case ReportDrawItem::Kind::kLine:
      painter.setPen(item.color);
      painter.drawLine(item.line.translated(0, -yOffset));
      break;
    case ReportDrawItem::Kind::kCircle:
      painter.setPen(item.color);
      painter.setBrush(Qt::NoBrush);
      painter.drawEllipse(QPointF(item.center.x(), item.center.y() - yOffset), item.radius,
                          item.radius);
      break;
    case ReportDrawItem::Kind::kEndDoc:
      break;
  }
}

}  // namespace platform
