#include "platform/report_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "platform/colors.h"
#include "platform/fonts.h"

namespace platform {
namespace {

constexpr int kZoneColumns = 14;
// A run of ops ends at the first line end after this many ops: small enough that painting
// one screenful replays little, large enough that a long report keeps few runs.
constexpr size_t kRunOps = 48;
// Dots closer than this many device pixels are painted as one band.
constexpr double kDenseDotSpacing = 0.5;

QFontMetricsF Metrics(const QFont& font, QPaintDevice* device) {
  return device ? QFontMetricsF(font, device) : QFontMetricsF(font);
}

}  // namespace

QPointF DotCentre(const core::op::Dots& dots, int k) {
  // t in single precision and each coordinate rounded to a whole twip, as the trace is
  // specified; the end points are whole twips in every report that draws one.
  const float t = static_cast<float>(k) / static_cast<float>(dots.steps);
  const float x = (1 - t) * static_cast<float>(dots.x1) + t * static_cast<float>(dots.x2);
  const float y = (1 - t) * static_cast<float>(dots.y1) + t * static_cast<float>(dots.y2);
  return QPointF(std::nearbyint(x), std::nearbyint(y));
}

ReportFace::ReportFace(const QFont& font, QPaintDevice* device)
    : font_(font), metrics_(Metrics(font, device)) {
  ascent_ = metrics_.ascent();
  height_ = metrics_.height();
  lineHeight_ = LineHeight(font, device);
  columnWidth_ = ColumnWidth(font, device);
  large_ = IsLargeText(font);
}

double ReportFace::width(std::string_view utf8) const {
  if (auto found = widths_.find(utf8); found != widths_.end()) return found->second;
  const double advance = metrics_.horizontalAdvance(
      QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
  widths_.emplace(std::string(utf8), advance);
  return advance;
}

double ReportFace::inkTop(std::string_view utf8) const {
  return metrics_
      .tightBoundingRect(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())))
      .top();
}

// Walks ops from a cursor, moving the cursor as print statements move the print position and
// handing out what each op draws. Placing, measuring and every replay use this one walker;
// when placing, a text is not measured: it is given no width (where lines go down the page
// never depends on the widths of texts).
class ReportLayout::Stepper {
 public:
  enum class Texts { kMeasured, kUnmeasured };
  Stepper(ReportLayout& layout, Cursor cursor, Texts texts = Texts::kMeasured)
      : layout_(layout), cursor_(cursor), measure_(texts == Texts::kMeasured) {}
  const Cursor& cursor() const { return cursor_; }

  // Applies one op; returns true and fills `item` when the op draws something.
  template <class Op>
  bool step(const Op& op, ReportDrawItem& item) {
    item_ = &item;
    drew_ = false;
    apply(op);
    return drew_;
  }

 private:
  double toPx(double twips) const { return twips * layout_.target_.pixelsPerTwip; }
  double toTwips(double px) const { return px / layout_.target_.pixelsPerTwip; }
  const ReportFace& face() const { return *layout_.faces_[cursor_.face]; }

  // The face with `font`, added the first time it is used.
  void useFont(const QFont& font) {
    auto& faces = layout_.faces_;
    for (size_t i = 0; i < faces.size(); ++i) {
      if (faces[i]->font() == font) {
        cursor_.face = i;
        return;
      }
    }
    faces.push_back(std::make_unique<ReportFace>(font, layout_.target_.device));
    cursor_.face = faces.size() - 1;
  }

  void apply(const core::op::Text& o) {
    ReportDrawItem& item = *item_;
    const ReportFace& f = face();
    item.kind = ReportDrawItem::Kind::kText;
    item.topLeft = QPointF(toPx(cursor_.x), toPx(cursor_.y));
    drew_ = true;
    if (!measure_) {
      item.bounds = QRectF(item.topLeft, QSizeF(0, f.height()));
      return;
    }
    item.text = o.text;
    item.face = &f;
    item.color = textColor(f);
    const double width = f.width(o.text);
    item.bounds = QRectF(item.topLeft, QSizeF(width, f.height()));
    cursor_.x += toTwips(width);
  }
  void apply(const core::op::Zone&) {
    const double zone = toTwips(kZoneColumns * face().columnWidth());
    if (zone <= 0) return;
    cursor_.x = (std::floor(cursor_.x / zone + 1e-9) + 1) * zone;
  }
  void apply(const core::op::EndLine&) {
    cursor_.x = 0;
    cursor_.y += toTwips(face().lineHeight());
  }
  void apply(const core::op::SetX& o) { cursor_.x = o.twips; }
  void apply(const core::op::SetY& o) { cursor_.y = o.twips; }
  void apply(const core::op::Color& o) { cursor_.rgb = o.rgb; }
  void apply(const core::op::FontSize& o) {
    if (!(o.points > 0)) return;
    QFont font = face().font();
    font.setPointSizeF(o.points * layout_.target_.fontScale);
    useFont(font);
  }
  void apply(const core::op::Bold& o) {
    QFont font = face().font();
    font.setBold(o.on);
    useFont(font);
  }
  void apply(const core::op::FontName& o) {
    QFont font = face().font();
    font.setFamily(FontFamilyFor(o.name));
    useFont(font);
  }
  void apply(const core::op::Clear&) {
    cursor_.x = 0;
    cursor_.y = 0;
  }
  void apply(const core::op::Line& o) {
    ReportDrawItem& item = *item_;
    item.kind = ReportDrawItem::Kind::kLine;
    item.line = QLineF(toPx(o.x1), toPx(o.y1), toPx(o.x2), toPx(o.y2));
    item.color = ColorOf(o.rgb);
    item.bounds = QRectF(item.line.p1(), item.line.p2()).normalized().adjusted(-1, -1, 1, 1);
    // As on a form, a line leaves the current position at its end.
    cursor_.x = o.x2;
    cursor_.y = o.y2;
    drew_ = true;
  }
  void apply(const core::op::Circle& o) {
    ReportDrawItem& item = *item_;
    item.kind = ReportDrawItem::Kind::kCircle;
    item.center = QPointF(toPx(o.x), toPx(o.y));
    item.radius = toPx(o.radius);
    item.color = ColorOf(o.rgb);
    item.bounds = QRectF(item.center.x() - item.radius, item.center.y() - item.radius,
                         2 * item.radius, 2 * item.radius)
                      .adjusted(-1, -1, 1, 1);
    cursor_.x = o.x;
    cursor_.y = o.y;
    drew_ = true;
  }
  void apply(const core::op::Dots& o) {
    if (o.steps < 1) return;
    ReportDrawItem& item = *item_;
    item.kind = ReportDrawItem::Kind::kDots;
    const QPointF first = DotCentre(o, 1), last = DotCentre(o, o.steps);
    item.line = QLineF(toPx(first.x()), toPx(first.y()), toPx(last.x()), toPx(last.y()));
    item.radius = toPx(o.radius);
    item.dots = o.steps;
    item.color = ColorOf(o.rgb);
    const double r = item.radius + 1;
    item.bounds = QRectF(item.line.p1(), item.line.p2()).normalized().adjusted(-r, -r, r, r);
    // Each dot is a circle, which leaves the position at its centre: the last dot's.
    cursor_.x = last.x();
    cursor_.y = last.y();
    drew_ = true;
  }
  void apply(const core::op::EndDoc&) { cursor_ = Cursor{}; }

  // The colour a text in the current colour and face `f` is drawn in.
  QColor textColor(const ReportFace& f) const { return layout_.textColor(cursor_.rgb, f.large()); }

  QColor ColorOf(core::Rgb rgb) const {
    return ColorFromRgb(rgb == core::kForeground ? cursor_.rgb : rgb);
  }

  ReportLayout& layout_;
  Cursor cursor_;
  bool measure_;  // texts are measured (not only placed)
  ReportDrawItem* item_ = nullptr;
  bool drew_ = false;
};

ReportLayout::ReportLayout(const core::Report& report, const LayoutTarget& target)
    : report_(&report), target_(target) {
  faces_.push_back(std::make_unique<ReportFace>(target.baseFont, target.device));
  Stepper stepper(*this, Cursor{}, Stepper::Texts::kUnmeasured);
  size_t documentStart = 0;  // the first run of the current document
  Run run;
  // A run's texts, placed: how high they reach (their widths are not known yet).
  bool runHasText = false;
  double textTop = 0;
  double textBottom = 0;
  auto closeRun = [&](size_t end) {
    run.endOp = end;
    // A run without texts is measured once placed: nothing in it has a width to measure.
    run.measured = !runHasText;
    if (runHasText) run.bounds = run.bounds.united(QRectF(0, textTop, 0, textBottom - textTop));
    if (run.endOp > run.firstOp) runs_.push_back(run);
    run = Run{};
    run.firstOp = end;
    run.start = stepper.cursor();
    runHasText = false;
  };
  ReportDrawItem item;
  const size_t count = report.opCount();
  for (size_t i = 0; i < count; ++i) {
    report.visitOp(i, [&](const auto& op) {
      using Op = std::decay_t<decltype(op)>;
      if (stepper.step(op, item)) {
        if (item.kind != ReportDrawItem::Kind::kText) {
          run.bounds = run.bounds.united(item.bounds);
        } else if (!runHasText) {
          runHasText = true;
          textTop = item.bounds.top();
          textBottom = item.bounds.bottom();
        } else {
          textTop = std::min(textTop, item.bounds.top());
          textBottom = std::max(textBottom, item.bounds.bottom());
        }
      }
      if constexpr (std::is_same_v<Op, core::op::Clear>) {
        // Everything drawn since the last end of document is dropped.
        closeRun(i + 1);
        for (size_t r = documentStart; r < runs_.size(); ++r) runs_[r].dropped = true;
      } else if constexpr (std::is_same_v<Op, core::op::EndDoc>) {
        closeRun(i + 1);
        documentStart = runs_.size();
      } else if constexpr (std::is_same_v<Op, core::op::EndLine>) {
        if (i + 1 - run.firstOp >= kRunOps) closeRun(i + 1);
      }
    });
  }
  closeRun(count);
  skipMeasured();
}

QColor ReportLayout::textColor(core::Rgb rgb, bool large) const {
  for (const TextColor& known : textColors_) {
    if (known.rgb == rgb && known.large == large) return known.drawn;
  }
  QColor drawn = ColorFromRgb(rgb);
  if (target_.background) {
    drawn = ReadableInk(drawn, *target_.background, LeastContrast(large));
  }
  textColors_.push_back({rgb, large, drawn});
  return textColors_.back().drawn;
}

void ReportLayout::skipMeasured() const {
  while (unmeasuredFrom_ < runs_.size() &&
         (runs_[unmeasuredFrom_].measured || runs_[unmeasuredFrom_].dropped)) {
    ++unmeasuredFrom_;
  }
}

template <class Visit>
void ReportLayout::replay(Run& run, const QRectF& area, Visit&& visit) const {
  // Replays need the faces list to grow if a run meets a font first seen there; every face
  // was made when the runs were placed, so this only looks them up.
  auto& self = const_cast<ReportLayout&>(*this);
  Stepper stepper(self, run.start);
  ReportDrawItem item;
  QRectF bounds;
  for (size_t i = run.firstOp; i < run.endOp; ++i) {
    const bool drew = report_->visitOp(i, [&](const auto& op) { return stepper.step(op, item); });
    if (!drew) continue;
    if (!run.measured) bounds = bounds.united(item.bounds);
    item.op = i;
    if (area.isValid() && !item.bounds.intersects(area)) continue;
    visit(item);
  }
  if (!run.measured) {
    run.bounds = bounds;
    run.measured = true;
    extentSoFar_.reset();
  }
}

bool ReportLayout::measureSome(size_t ops) const {
  size_t done = 0;
  for (; unmeasuredFrom_ < runs_.size() && done < ops; ++unmeasuredFrom_) {
    Run& run = runs_[unmeasuredFrom_];
    if (run.measured || run.dropped) continue;  // a dropped run is never drawn
    replay(run, QRectF(), [](const ReportDrawItem&) {});
    done += run.endOp - run.firstOp;
  }
  skipMeasured();
  return measured();
}

QRectF ReportLayout::extent() const {
  while (!measureSome(std::numeric_limits<size_t>::max())) {
  }
  return extentSoFar();
}

QRectF ReportLayout::extentSoFar() const {
  if (extentSoFar_) return *extentSoFar_;
  QRectF& extent = extentSoFar_.emplace();
  for (const Run& r : runs_) {
    if (r.dropped || r.bounds.isNull()) continue;
    // A run not measured yet adds its height only.
    extent = extent.united(
        r.measured ? r.bounds : QRectF(r.bounds.left(), r.bounds.top(), 0, r.bounds.height()));
  }
  return extent;
}

void ReportLayout::forEachItemIn(const QRectF& area,
                                 const std::function<void(const ReportDrawItem&)>& visit) const {
  if (!report_) return;
  for (Run& run : runs_) {
    if (run.dropped || (run.measured && run.bounds.isNull())) continue;
    if (area.isValid()) {
      // A run not measured yet may meet the area wherever its height meets it.
      const bool mayMeet =
          run.measured ? run.bounds.intersects(area)
                       : run.bounds.top() < area.bottom() && area.top() < run.bounds.bottom();
      if (!mayMeet) continue;
    }
    replay(run, area, visit);
  }
  skipMeasured();
}

double ReportLayout::inkAboveTop() const {
  // Only items near the top can reach above it: those within a tall line of y = 0.
  double highest = 0;
  forEachItemIn(QRectF(-1e9, -1e9, 2e9, 1e9 + 64), [&](const ReportDrawItem& item) {
    const double top = item.kind == ReportDrawItem::Kind::kText
                           ? item.topLeft.y() + item.face->ascent() + item.face->inkTop(item.text)
                           : item.bounds.top();
    highest = std::min(highest, top);
  });
  return -highest;
}

void ReportLayout::forEachItem(const std::function<void(const ReportDrawItem&)>& visit) const {
  forEachItemIn(QRectF(), visit);
}

void ReportLayout::paint(QPainter& painter, const QRectF& area) const {
  forEachItemIn(area, [&](const ReportDrawItem& item) { PaintItem(painter, item); });
}

std::vector<ReportDrawItem> ReportLayout::items() const {
  std::vector<ReportDrawItem> list;
  forEachItem([&](const ReportDrawItem& item) { list.push_back(item); });
  return list;
}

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

ReportDrawItem FirstDots(const ReportDrawItem& item, int count) {
  ReportDrawItem first = item;
  first.dots = std::clamp(count, 1, std::max(1, item.dots));
  const double t = item.dots > 1 ? static_cast<double>(first.dots - 1) / (item.dots - 1) : 0;
  first.line = QLineF(item.line.p1(), item.line.pointAt(t));
  return first;
}

void PaintDots(QPainter& painter, const ReportDrawItem& item, double yOffset) {
  const QLineF line = item.line.translated(0, -yOffset);
  const double spacing = item.dots > 1 ? line.length() / (item.dots - 1) : 0;
  painter.setBrush(Qt::NoBrush);
  if (item.dots > 1 && spacing > 0 && spacing < kDenseDotSpacing) {
    // Dots closer than half a device pixel merge: their outlines cover a band as wide as a
    // dot (its radius either side, plus the outline's pen) with round ends, which is what
    // one wide stroke paints, at the cost of one line however many dots there are.
    QPen band(item.color, 2 * item.radius + 1, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(band);
    painter.drawLine(line);
    return;
  }
  painter.setPen(item.color);
  const int count = spacing > 0 ? item.dots : 1;  // dots all in one place are one dot
  for (int k = 1; k <= count; ++k) {
    const double t = count > 1 ? static_cast<double>(k - 1) / (count - 1) : 0;
    painter.drawEllipse(line.pointAt(t), item.radius, item.radius);
  }
}

void PaintItem(QPainter& painter, const ReportDrawItem& item, double yOffset) {
  switch (item.kind) {
    case ReportDrawItem::Kind::kText: {
      if (painter.font() != item.face->font()) painter.setFont(item.face->font());
      if (painter.pen().color() != item.color) painter.setPen(item.color);
      painter.drawText(
          QPointF(item.topLeft.x(), item.topLeft.y() - yOffset + item.face->ascent()),
          QString::fromUtf8(item.text.data(), static_cast<qsizetype>(item.text.size())));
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
    case ReportDrawItem::Kind::kDots:
      PaintDots(painter, item, yOffset);
      break;
  }
}

}  // namespace platform
