// The results screen's drawing surface: paints a core::Report as a screen prints text
// on its form, but grows to the report's extent and sits in a scroll area, so no line is
// lost past the window's edge. The report is kept, so covering and uncovering the window
// repaints it.
#pragma once

#include <QFont>
#include <QScrollArea>
#include <QString>
#include <QWidget>

#include "core/report.h"
#include "platform/report_layout.h"

namespace platform {

class ReportCanvas : public QWidget {
  Q_OBJECT
 public:
  explicit ReportCanvas(QWidget* parent = nullptr);

  // The font the report starts in (a results screen's font, e.g. 宋体 12 points).
  void setBaseFont(const QFont& font);

  // Shows `report` (replacing what was shown) and grows to hold all of it.
  void setReport(const core::Report& report);
  void setReport(core::Report&& report);
  const core::Report& report() const { return report_; }

  // The report's text form (one line per report line), for tests.
  QString text() const;

  // Device-pixel size the report covers.
  QSize reportExtent() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void layOut();
  core::Report report_;
  ReportLayout layout_;  // refers to report_
  double topInset_ = 0;  // device pixels the report is moved down (ReportLayout::inkAboveTop)
};

// A canvas in a scroll area; the canvas is at least as large as the visible area.
class ReportView : public QScrollArea {
  Q_OBJECT
 public:
  explicit ReportView(QWidget* parent = nullptr);
  ReportCanvas* canvas() const { return canvas_; }
  void setReport(const core::Report& report);
  void setReport(core::Report&& report);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void fitCanvas();
  ReportCanvas* canvas_;
};

}  // namespace platform
