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
  setFont(OriginalFont(kSong, 9));
}

void ReportCanvas::setBaseFont(const QFont& font) {
  setFont(font);
  setReport(report_);
}

void ReportCanvas::setReport(const core::Report& report) {
  report_ = report;
  LayoutTarget target;
  target.device = this;
  target.pixelsPerTwip = 1.0 / kTwipsPerPixel;
  target.baseFont = font();
  layout_ = LayoutReport(report_, target);
  updateGeometry();
  resize(reportExtent().expandedTo(size()));
  update();
}

QString ReportCanvas::text() const { return QString::fromStdString(core::ReportToText(report_)); }

QSize ReportCanvas::reportExtent() const {
  const QRectF& e = layout_.extent;
  return QSize(static_cast<int>(std::ceil(std::max(0.0, e.right()))) + kMarginPx,
               static_cast<int>(std::ceil(std::max(0.0, e.bottom()))) + kMarginPx);
}

QSize ReportCanvas::sizeHint() const { return reportExtent(); }

void ReportCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  for (const ReportDrawItem& item : layout_.items) {
    if (item.kind == ReportDrawItem::Kind::kEndDoc) continue;
    if (!item.bounds.intersects(QRectF(event->rect()))) continue;
    PaintItem(painter, item);
  }
}

ReportView::ReportView(QWidget* parent) : QScrollArea(parent), canvas_(new ReportCanvas) {
  setObjectName(QStringLiteral("ReportView"));
  setWidgetResizable(false);
  setWidget(canvas_);
  setFrameShape(QFrame::NoFrame);
}

void ReportView::setReport(const core::Report& report) {
  canvas_->setReport(report);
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
