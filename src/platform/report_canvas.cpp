#include "platform/report_canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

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
}

void ReportCanvas::setBaseFont(const QFont& font) {
  setFont(font);
  layOut();
}

void ReportCanvas::setReport(const core::Report& report) { setReport(core::Report(report)); }

void ReportCanvas::setReport(core::Report&& report) {
  layout_ = ReportLayout();  // it points into the report it replaces
  report_ = std::move(report);
  layOut();
}

void ReportCanvas::layOut() {
  layout_ = ReportLayout();
  LayoutTarget target;
  target.device = this;
  target.pixelsPerTwip = 1.0 / kTwipsPerPixel;
  target.baseFont = font();
  layout_ = ReportLayout(report_, target);
  // The first line keeps the tops of its characters: the report moves down by as much as
  // its ink reaches above its top, and two pixels more, for what the measure leaves out
  // (a synthetic bold's extra pixel, an antialiased edge), so no ink touches the edge.
  topInset_ = std::ceil(layout_.inkAboveTop()) + 2;
  updateGeometry();
  resize(reportExtent().expandedTo(size()));
  update();
}

QString ReportCanvas::text() const { return QString::fromStdString(core::ReportToText(report_)); }

QSize ReportCanvas::reportExtent() const {
  const QRectF e = layout_.extent();
  return QSize(static_cast<int>(std::ceil(std::max(0.0, e.right()))) + kMarginPx,
               static_cast<int>(std::ceil(std::max(0.0, e.bottom()) + topInset_)) + kMarginPx);
}

QSize ReportCanvas::sizeHint() const { return reportExtent(); }

void ReportCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // Only the runs of the report that meet the exposed area are laid out again and painted.
  painter.translate(0, topInset_);
  layout_.paint(painter, QRectF(event->rect()).translated(0, -topInset_));
}

ReportView::ReportView(QWidget* parent) : QScrollArea(parent), canvas_(new ReportCanvas) {
  setObjectName(QStringLiteral("ReportView"));
  setWidgetResizable(false);
  setWidget(canvas_);
  setFrameShape(QFrame::NoFrame);
}

void ReportView::setReport(const core::Report& report) { setReport(core::Report(report)); }

void ReportView::setReport(core::Report&& report) {
  canvas_->setReport(std::move(report));
  fitCanvas();
}

void ReportView::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  fitCanvas();
}

void ReportView::fitCanvas() {
  const QSize extent = canvas_->reportExtent();
  const QSize visible = viewport()->size();
  canvas_->resize(std::max(extent.width(), visible.width()),
                  std::max(extent.height(), visible.height()));
}

}  // namespace platform
