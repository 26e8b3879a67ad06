#include "platform/report_canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <variant>

#include "platform/fonts.h"
#include "platform/twips.h"

namespace platform {
namespace {
constexpr int kMarginPx = 8;  // room below and right of the last item
}

ReportCanvas::ReportCanvas(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ReportCanvas"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  setFont(FontFor(kSong, 9));
  traceTimer_.setInterval(kTraceFrameMs);
  connect(&traceTimer_, &QTimer::timeout, this, &ReportCanvas::advanceTrace);
  measureTimer_.setInterval(0);
  connect(&measureTimer_, &QTimer::timeout, this, &ReportCanvas::measureStep);
}

void ReportCanvas::setBaseFont(const QFont& font) {
  setFont(font);
  layOut();
}

void ReportCanvas::setScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  layOut();
}

void ReportCanvas::setReport(const core::Report& report) { setReport(core::Report(report)); }

void ReportCanvas::setReport(core::Report&& report) {
  layout_ = ReportLayout();  // it points into the report it replaces
  report_ = std::move(report);
  layOut();
  startTrace();
}

void ReportCanvas::startTrace() {
  traceTimer_.stop();
  dotsBefore_.clear();
  traceDots_ = 0;
  traceBounds_ = QRectF();
  // The trailing run of dotted traces: the ops after the last op that is not one.
  size_t first = report_.opCount();
  while (first > 0 && std::holds_alternative<core::op::Dots>(report_.op(first - 1))) --first;
  traceFirstOp_ = first;
  for (size_t i = first; i < report_.opCount(); ++i) {
    dotsBefore_.push_back(traceDots_);
    traceDots_ += std::max(0, std::get<core::op::Dots>(report_.op(i)).steps);
  }
  if (traceDots_ == 0) return;
  layout_.forEachItem([&](const ReportDrawItem& item) {
    if (item.op >= traceFirstOp_) traceBounds_ = traceBounds_.united(item.bounds);
  });
  traceMs_ =
      std::clamp(static_cast<double>(traceDots_) / kTraceDotsPerMs, kTraceMinMs, kTraceMaxMs);
  revealed_ = 0;
  traceClock_.start();
  traceTimer_.start();
}

void ReportCanvas::advanceTrace() {
  const double share = std::min(1.0, static_cast<double>(traceClock_.elapsed()) / traceMs_);
  revealed_ =
      share >= 1.0 ? traceDots_ : static_cast<long long>(share * static_cast<double>(traceDots_));
  if (revealed_ >= traceDots_) traceTimer_.stop();
  // One repaint of what the shown dots cover (the whole trace area at most).
  QRectF area;
  layout_.forEachItemIn(traceBounds_, [&](const ReportDrawItem& item) {
    if (item.op < traceFirstOp_ || item.kind != ReportDrawItem::Kind::kDots) return;
    const long long shown = revealed_ - dotsBefore_[item.op - traceFirstOp_];
    if (shown <= 0) return;
    const ReportDrawItem part =
        FirstDots(item, static_cast<int>(std::min<long long>(shown, item.dots)));
    const double r = part.radius + 1;
    area = area.united(QRectF(part.line.p1(), part.line.p2()).normalized().adjusted(-r, -r, r, r));
  });
  update(area.translated(0, topInset_).toAlignedRect().adjusted(-2, -2, 2, 2));
}

LayoutTarget ReportCanvas::layoutTarget(double scale) {
  LayoutTarget target;
  target.device = this;
  target.pixelsPerTwip = scale / kTwipsPerPixel;
  target.fontScale = scale;
  target.baseFont = font();
  if (scale != 1 && font().pointSizeF() > 0) {
    target.baseFont.setPointSizeF(font().pointSizeF() * scale);
  }
  target.background = palette().color(backgroundRole());
  return target;
}

void ReportCanvas::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // A canvas given another background (a screen of its own colour) draws its texts anew in
  // shades that read there.
  if (event->type() == QEvent::PaletteChange && palette().color(backgroundRole()) != background_) {
    layOut();
  }
}

void ReportCanvas::layOut() {
  layout_ = ReportLayout();
  background_ = palette().color(backgroundRole());
  layout_ = ReportLayout(report_, layoutTarget(scale_));
  measureTimer_.stop();  // started again by the first paint while the report is measured
  if (report_.opCount() <= kMeasureAtOnceOps) layout_.extent();
  // The first line keeps the tops of its characters: the report moves down by as much as
  // its ink reaches above its top, and two pixels more, for what the measure leaves out
  // (a synthetic bold's extra pixel, an antialiased edge), so no ink touches the edge.
  topInset_ = std::ceil(layout_.inkAboveTop()) + 2;
  updateGeometry();
  resize(laidOutExtent().expandedTo(size()));
  update();
}

void ReportCanvas::measureStep() {
  if (!layout_.measureSome(kMeasureStepOps)) return;
  measureTimer_.stop();
  fitExtent();
}

void ReportCanvas::finishLayout() {
  measureTimer_.stop();
  layout_.extent();
  fitExtent();
}

void ReportCanvas::fitExtent() {
  updateGeometry();
  resize(laidOutExtent().expandedTo(size()));
  emit extentChanged();
}

QString ReportCanvas::text() const { return QString::fromStdString(core::ReportToText(report_)); }

QSize ReportCanvas::sizeFor(const QRectF& e) const {
  return QSize(static_cast<int>(std::ceil(std::max(0.0, e.right()))) + kMarginPx,
               static_cast<int>(std::ceil(std::max(0.0, e.bottom()) + topInset_)) + kMarginPx);
}

QSize ReportCanvas::reportExtent() const { return sizeFor(layout_.extent()); }

QSize ReportCanvas::laidOutExtent() const { return sizeFor(layout_.extentSoFar()); }

QSize ReportCanvas::sizeHint() const { return laidOutExtent(); }

QRect ReportCanvas::lastLinePlace() const {
  QRectF last;
  layout_.forEachItem([&last](const ReportDrawItem& item) {
    if (item.kind != ReportDrawItem::Kind::kText || item.text.empty()) return;
    if (last.isEmpty() || std::abs(item.bounds.top() - last.top()) > 0.5) last = item.bounds;
  });
  return last.isEmpty() ? QRect() : last.translated(0, topInset_).toAlignedRect();
}

std::vector<QRect> ReportCanvas::drawnPlaces() const {
  std::vector<QRect> places;
  layout_.forEachItem([this, &places](const ReportDrawItem& item) {
    if (item.kind == ReportDrawItem::Kind::kText &&
        item.text.find_first_not_of(' ') == std::string_view::npos) {
      return;  // a blank shows nothing
    }
    // A level or upright line has no area of its own: it takes the pixels it is drawn on.
    places.push_back(item.bounds.translated(0, topInset_).toAlignedRect().adjusted(0, 0, 1, 1));
  });
  return places;
}

void ReportCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // Only the runs of the report that meet the exposed area are laid out again and painted.
  painter.translate(0, topInset_);
  ++paintCount_;
  const QRectF area = QRectF(event->rect()).translated(0, -topInset_);
  // What is shown is measured now; the rest of a long report after this paint.
  if (!layout_.measured() && !measureTimer_.isActive()) measureTimer_.start();
  if (!tracing()) {
    layout_.paint(painter, area);
    return;
  }
  // While the trace is drawn, each of its dotted ops shows its first dots only.
  layout_.forEachItemIn(area, [&](const ReportDrawItem& item) {
    if (item.op < traceFirstOp_ || item.kind != ReportDrawItem::Kind::kDots) {
      PaintItem(painter, item);
      return;
    }
    const long long shown = revealed_ - dotsBefore_[item.op - traceFirstOp_];
    if (shown <= 0) return;
    PaintItem(painter, FirstDots(item, static_cast<int>(std::min<long long>(shown, item.dots))));
  });
}

ReportView::ReportView(QWidget* parent) : QScrollArea(parent), canvas_(new ReportCanvas) {
  setObjectName(QStringLiteral("ReportView"));
  setWidgetResizable(false);
  setWidget(canvas_);
  setFrameShape(QFrame::NoFrame);
  connect(canvas_, &ReportCanvas::extentChanged, this, &ReportView::fitCanvas);
}

void ReportView::setReport(const core::Report& report) { setReport(core::Report(report)); }

void ReportView::setReport(core::Report&& report) {
  canvas_->setReport(std::move(report));
  fitCanvas();
}

void ReportView::showLastLine() {
  canvas_->finishLayout();  // the canvas at its full size before it is scrolled
  const QRect last = canvas_->lastLinePlace();
  if (last.isEmpty()) return;
  ensureVisible(last.left(), last.center().y(), 0, 2 * last.height());
}

void ReportView::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  fitCanvas();
}

void ReportView::fitCanvas() {
  const QSize extent = canvas_->laidOutExtent();
  const QSize visible = viewport()->size();
  canvas_->resize(std::max(extent.width(), visible.width()),
                  std::max(extent.height(), visible.height()));
}

}  // namespace platform
