// The results screen's drawing surface: paints a core::Report as a screen prints text
// on its form, but grows to the report's extent and sits in a scroll area, so no line is
// lost past the window's edge. The report is kept, so covering and uncovering the window
// repaints it.
//
// A long report shows its first screenful first: the canvas places every line at once (its
// height is right from the start) but measures the texts of a run only where it is painted;
// after the first paint the rest is measured a slice at a time from the event loop, and the
// canvas grows to the report's full width when that is done. A short report is measured
// whole at once.
//
// A report that ends in dotted traces (core::op::Dots) shows them being drawn: the dots
// appear from the first to the last over a short time, however many there are (600 000 in
// well under a second), revealed on a timer that asks for one repaint of the area the new
// dots cover every few tens of milliseconds, never one per dot. Everything else of the
// report shows at once; so does the text form.
#pragma once

#include <QElapsedTimer>
#include <QFont>
#include <QScrollArea>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "core/report.h"
#include "platform/report_layout.h"

namespace platform {

class ReportCanvas : public QWidget {
  Q_OBJECT
 public:
  explicit ReportCanvas(QWidget* parent = nullptr);

  // The font the report starts in (a results screen's font, e.g. 宋体 12 points).
  void setBaseFont(const QFont& font);

  // Draws the report this much smaller (a form shrunk to fit a small screen: form_scale.h).
  void setScale(double scale);
  double scale() const { return scale_; }

  // How the canvas lays its report out when it draws it `scale` times its designed size: its
  // twips, fonts and base font that much smaller, every text in a shade that reads on the
  // canvas's background (LayoutTarget::background).
  LayoutTarget layoutTarget(double scale);

  // Shows `report` (replacing what was shown) and grows to hold all of it.
  void setReport(const core::Report& report);
  void setReport(core::Report&& report);
  const core::Report& report() const { return report_; }

  // The report's text form (one line per report line), for tests.
  QString text() const;
  // The layout the canvas paints (tests: where and in which colours it draws each item).
  const ReportLayout& layout() const { return layout_; }

  // Device-pixel size the report covers (measuring what is not measured yet).
  QSize reportExtent() const;
  // The size as far as the report is measured so far: the whole height, the width of what
  // is measured (the canvas is this large until the report is measured whole).
  QSize laidOutExtent() const;
  // Measures the rest of the report now and grows the canvas to hold all of it.
  void finishLayout();
  // True while texts of the report are still to be measured.
  bool measuring() const { return !layout_.measured(); }

  // Where the report's last printed line begins, on the canvas (the first text of the line
  // of its last text); empty when the report has no text.
  QRect lastLinePlace() const;
  // The places on the canvas that the report draws on, as painted: each text that is not
  // blank, each line, circle and trace.
  std::vector<QRect> drawnPlaces() const;

  QSize sizeHint() const override;

  // True while the trailing dotted traces are still being drawn.
  bool tracing() const { return traceTimer_.isActive(); }
  // Times the canvas has been painted since it was made (tests and benchmarks).
  int paintCount() const { return paintCount_; }

  // A report of at most this many ops is measured whole when it is shown; a longer one is
  // measured this many ops at a time after its first paint.
  static constexpr size_t kMeasureAtOnceOps = 20000;
  static constexpr size_t kMeasureStepOps = 20000;

  // How often the trace is advanced and repainted, and how long a whole trace takes.
  static constexpr int kTraceFrameMs = 30;
  static constexpr double kTraceDotsPerMs = 1000;
  static constexpr double kTraceMinMs = 300;
  static constexpr double kTraceMaxMs = 800;

 signals:
  // The canvas has grown to the report's measured extent.
  void extentChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void layOut();
  void measureStep();
  QSize sizeFor(const QRectF& extent) const;
  void fitExtent();
  void startTrace();
  void advanceTrace();
  core::Report report_;
  ReportLayout layout_;  // refers to report_
  double topInset_ = 0;  // device pixels the report is moved down (ReportLayout::inkAboveTop)
  double scale_ = 1;
  QColor background_;  // the background the report's texts are laid out to read on
  int paintCount_ = 0;
  // The trailing dotted traces: their first op, the dots before each of them, how many dots
  // are shown so far, and the area they cover (device pixels, before the inset).
  size_t traceFirstOp_ = 0;
  std::vector<long long> dotsBefore_;
  long long traceDots_ = 0;
  long long revealed_ = 0;
  double traceMs_ = 0;
  QRectF traceBounds_;
  QElapsedTimer traceClock_;
  QTimer traceTimer_;
  QTimer measureTimer_;  // measures the rest of a long report after its first paint
};

// A canvas in a scroll area; the canvas is at least as large as the visible area.
class ReportView : public QScrollArea {
  Q_OBJECT
 public:
  explicit ReportView(QWidget* parent = nullptr);
  ReportCanvas* canvas() const { return canvas_; }
  // A report shown to be read (a results screen's) keeps its designed text size on a form
  // drawn smaller (form_scale.h): the view is drawn smaller with the form and scrolls, the
  // canvas is not. Otherwise (a canvas laid under a form's controls, its report placed
  // among them) the report is drawn smaller with the form.
  void setKeepsTextSize(bool keeps) { keepsTextSize_ = keeps; }
  bool keepsTextSize() const { return keepsTextSize_; }
  void setReport(const core::Report& report);
  void setReport(core::Report&& report);
  // Scrolls so that the report's last printed line is in view from its beginning, with a
  // line's height to spare above and below (a screen that prints a step at each press).
  void showLastLine();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void fitCanvas();
  ReportCanvas* canvas_;
  bool keepsTextSize_ = false;
};

}  // namespace platform
