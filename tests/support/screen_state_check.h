// Checks of a screen as it stands after a student's action (a refusal said beside its box, the
// report of a large problem), beside form_layout_check.h and screen_reading_check.h:
// - WindowProblems: every text of a control lies inside the part of the window that shows it
//   (within the edges of the panels it stands on and of the window), not cut off;
// - CanvasProblems: every item of a results screen's report lies on its canvas, and every
//   drawing that starts inside a chart's frame (a rectangle of rules, or two axes meeting at
//   a corner) stays inside it;
// - ReportUnderControlsProblems: no text of the report lies under a button or box of the
//   screen;
// - ScrollBarProblems: a scroll bar's thumb stands where its view is (at the start while the
//   view shows the start of what it scrolls, at the end while it shows the end), drawn the
//   usual way round and darker than its groove, so the student sees it where it is;
// - StateProblems: all of these that apply, with the layout and reading checks, for the
//   screen as it is shown now.
// Each returns a list of readable problems, empty when all is well. Where a refusal's note
// stands beside its box is limitcheck::RefusalNoteProblems' to check (limit_refusal_check.h).
#pragma once

#include <QAbstractScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>
#include <cmath>
#include <vector>

#include "platform/colors.h"
#include "platform/form.h"
#include "platform/report_layout.h"
#include "shell/entry_screen.h"
#include "shell/results_screen.h"
#include "support/form_layout_check.h"
#include "support/screen_reading_check.h"

namespace statecheck {

// Where `w` stands on the form's content.
inline QRectF OnContent(QWidget* w, QWidget* content, const QRectF& inWidget) {
  return inWidget.translated(w->mapTo(content, QPoint(0, 0)));
}

// The part of the content that the widgets `w` stands on show of it: within their edges and
// the content's (a text within `w` itself is TextProblems' to check); nullopt for a control on
// a panel that scrolls inside its frame (larger than what holds it), which its own scroll bar
// brings into view.
inline std::optional<QRectF> ShownPart(QWidget* w, QWidget* content) {
  QRectF shown = content->rect();
  for (QWidget* p = w->parentWidget(); p && p != content; p = p->parentWidget()) {
    QWidget* holder = p->parentWidget();
    if (holder && holder != content &&
        (p->width() > holder->width() || p->height() > holder->height())) {
      return std::nullopt;
    }
    shown &= OnContent(p, content, QRectF(p->rect()));
  }
  return shown;
}

inline QStringList WindowProblems(platform::Form* form) {
  QStringList problems;
  QWidget* content = form->content();
  for (const layouttest::ControlText& t : layouttest::ControlTexts(form)) {
    // Half a pixel of anti-aliasing is allowed at each edge.
    if (!content->isAncestorOf(t.owner)) {
      // The form's message line, below the content: inside the window.
      const QRectF ink = t.ink.translated(t.owner->mapTo(form, QPoint(0, 0)));
      if (!QRectF(form->rect()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(ink)) {
        problems << QStringLiteral("%1: \"%2\" is cut off at the edge of the window")
                        .arg(layouttest::Name(t.owner), t.text);
      }
      continue;
    }
    const std::optional<QRectF> shown = ShownPart(t.owner, content);
    if (!shown) continue;
    if (!shown->adjusted(-0.5, -0.5, 0.5, 0.5).contains(OnContent(t.owner, content, t.ink))) {
      problems << QStringLiteral("%1: \"%2\" is cut off at the edge of the window or its panel")
                      .arg(layouttest::Name(t.owner), t.text);
    }
  }
  return problems;
}

// A chart's frame on a report: a rectangle of rules, or an axis and a rule meeting at a corner
// (the area they span).
inline std::vector<QRectF> ChartFrames(const std::vector<QLineF>& rules) {
  std::vector<QRectF> frames;
  const auto level = [](const QLineF& l) { return std::abs(l.dy()) < 1; };
  const auto meet = [](QPointF a, QPointF b) { return (a - b).manhattanLength() <= 3; };
  for (const QLineF& h : rules) {
    if (!level(h)) continue;
    for (const QLineF& v : rules) {
      if (level(v)) continue;
      bool corner = false;
      for (QPointF a : {h.p1(), h.p2()}) {
        for (QPointF b : {v.p1(), v.p2()}) corner = corner || meet(a, b);
      }
      if (!corner) continue;
      const QRectF area =
          QRectF(h.p1(), h.p2()).normalized().united(QRectF(v.p1(), v.p2()).normalized());
      bool known = false;
      for (const QRectF& f : frames) known = known || f == area;
      if (!known) frames.push_back(area);
    }
  }
  return frames;
}

// Every item of the report lies on the canvas (nothing left of or above its edge, the canvas
// as large as the report), and a drawing of a chart (a slanted line, a circle, a dotted trace)
// that starts inside the chart's frame ends inside it.
inline QStringList CanvasProblems(shell::ResultsScreen* results) {
  QStringList problems;
  platform::ReportCanvas* canvas = results->canvas();
  canvas->finishLayout();
  if (canvas->width() < canvas->reportExtent().width() ||
      canvas->height() < canvas->reportExtent().height()) {
    problems << QStringLiteral("the canvas of %1 x %2 is smaller than its report (%3 x %4)")
                    .arg(canvas->width())
                    .arg(canvas->height())
                    .arg(canvas->reportExtent().width())
                    .arg(canvas->reportExtent().height());
  }
  const platform::ReportLayout layout = readingtest::CanvasLayout(results);
  std::vector<QLineF> rules;
  std::vector<platform::ReportDrawItem> drawings;
  const auto said = [](const platform::ReportDrawItem& item) {
    if (item.kind == platform::ReportDrawItem::Kind::kText) {
      return QStringLiteral("\"%1\"").arg(readingtest::TextOf(item));
    }
    return QStringLiteral("a drawing from (%1, %2) to (%3, %4)")
        .arg(item.bounds.left())
        .arg(item.bounds.top())
        .arg(item.bounds.right())
        .arg(item.bounds.bottom());
  };
  layout.forEachItem([&](const platform::ReportDrawItem& item) {
    if (item.kind == platform::ReportDrawItem::Kind::kText &&
        readingtest::TextOf(item).trimmed().isEmpty())
      return;
    if (item.bounds.left() < -0.5) {
      problems << said(item) + QStringLiteral(" reaches past the left edge of the report");
    }
    if (item.kind == platform::ReportDrawItem::Kind::kLine &&
        readingtest::IsAxisOrRule(item.line)) {
      rules.push_back(item.line);
    } else if (item.kind != platform::ReportDrawItem::Kind::kText) {
      drawings.push_back(item);
    }
  });
  const std::vector<QRectF> frames = ChartFrames(rules);
  for (const platform::ReportDrawItem& item : drawings) {
    // A level or upright stroke is a tick or a grid line across an axis; a circle counts by
    // its centre (a point on an axis).
    std::vector<QPointF> ends;
    if (item.kind == platform::ReportDrawItem::Kind::kCircle) {
      ends = {item.center};
    } else if (std::abs(item.line.dx()) >= 1 && std::abs(item.line.dy()) >= 1) {
      ends = {item.line.p1(), item.line.p2()};
    }
    for (const QRectF& frame : frames) {
      const QRectF inside = frame.adjusted(1, 1, -1, -1);
      const QRectF held = frame.adjusted(-2, -2, 2, 2);
      bool starts = false, leaves = false;
      for (QPointF p : ends) {
        starts = starts || inside.contains(p);
        leaves = leaves || !held.contains(p);
      }
      if (starts && leaves) {
        problems << said(item) + QStringLiteral(" leaves the chart's frame (%1, %2) to (%3, %4)")
                                     .arg(frame.left())
                                     .arg(frame.top())
                                     .arg(frame.right())
                                     .arg(frame.bottom());
        break;
      }
    }
  }
  return problems;
}

// No text of the report, where the canvas shows it as the screen opens, lies under a button or a
// box of the screen (a control stacked over the report's view hides what stands there).
inline QStringList ReportUnderControlsProblems(shell::ResultsScreen* results) {
  QStringList problems;
  platform::ReportCanvas* canvas = results->canvas();
  QWidget* content = results->content();
  QAbstractScrollArea* view = readingtest::ReportViewOf(results);
  if (!view) return problems;
  // The report as the canvas lays it out at the form's drawing size.
  const platform::ReportLayout layout = readingtest::DrawnLayout(results);
  const double inset = readingtest::ShownInset(layout);
  const QRectF shown = OnContent(view->viewport(), content, QRectF(view->viewport()->rect()));
  std::vector<QWidget*> controls;
  for (QWidget* w : content->findChildren<QWidget*>()) {
    if (w->isVisible() && layouttest::TakesInput(w) && !view->isAncestorOf(w))
      controls.push_back(w);
  }
  layout.forEachItem([&](const platform::ReportDrawItem& item) {
    if (item.kind != platform::ReportDrawItem::Kind::kText) return;
    const QRectF ink = readingtest::InkedBounds(item);
    if (ink.width() <= 0) return;
    const QRectF at = OnContent(canvas, content, ink.translated(0, inset)) & shown;
    if (at.width() <= 1 || at.height() <= 1) return;
    for (QWidget* control : controls) {
      const QRectF both = at & OnContent(control, content, QRectF(control->rect()));
      if (both.width() > 1 && both.height() > 1) {
        problems << QStringLiteral("\"%1\" of the report lies under %2")
                        .arg(readingtest::TextOf(item), layouttest::Name(control));
        break;
      }
    }
  });
  return problems;
}

// How much darker the thumb of `bar` is drawn than the part of the groove beside it: the ratio
// of their luminances as drawn (1.4 for a grey thumb on a light groove); 0 where no groove
// shows beside the thumb. A thumb drawn lighter than its groove reads the other way round: the
// groove's darker part looks like the thumb, at the far end.
inline double ThumbStandOut(QScrollBar* bar) {
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.subControls = QStyle::SC_All;
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  option.upsideDown = bar->invertedAppearance();
  if (bar->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
  QStyle* style = bar->style();
  const QRect thumb =
      style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
  const QRect groove =
      style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
  // Along the bar: the longer stretch of the groove beside the thumb.
  const bool across = bar->orientation() == Qt::Horizontal;
  const auto along = [across](const QRect& r) {
    return across ? std::pair{r.left(), r.right()} : std::pair{r.top(), r.bottom()};
  };
  const auto [grooveFrom, grooveTo] = along(groove);
  const auto [thumbFrom, thumbTo] = along(thumb);
  const bool before = thumbFrom - grooveFrom >= grooveTo - thumbTo;
  const int from = before ? grooveFrom : thumbTo + 1;
  const int to = before ? thumbFrom - 1 : grooveTo;
  if (to - from < 6 || thumbTo - thumbFrom < 6) return 0;
  const QImage drawn = bar->grab().toImage();
  // The mean luminance of the stretch [a, b] along the bar, its edges left aside.
  const auto mean = [&](int a, int b) {
    double sum = 0;
    int count = 0;
    const int depth = across ? drawn.height() : drawn.width();
    for (int t = a + 2; t <= b - 2; ++t) {
      for (int d = 3; d < depth - 3; ++d) {
        sum += platform::RelativeLuminance(QColor(across ? drawn.pixel(t, d) : drawn.pixel(d, t)));
        ++count;
      }
    }
    return count ? sum / count : 0.0;
  };
  return (mean(from, to) + 0.05) / (mean(thumbFrom, thumbTo) + 0.05);
}

// The least ThumbStandOut that reads as a thumb on its groove.
inline constexpr double kThumbStandOut = 1.15;

// One scroll bar of a scroll area: the view shows the start of what it scrolls when the thumb
// is at the start, its end when the thumb is at the end, and the bar is drawn the usual way
// round. The bar is left where it was.
inline QString ScrollAreaBarProblem(QAbstractScrollArea* area, QScrollBar* bar,
                                    const QString& name) {
  if (bar->invertedAppearance() || bar->layoutDirection() != Qt::LeftToRight) {
    return name + QStringLiteral(": the scroll bar is drawn the other way round");
  }
  if (const double standOut = ThumbStandOut(bar); standOut > 0 && standOut < kThumbStandOut) {
    return name + QStringLiteral(
                      ": the thumb is drawn no darker than its groove (%1 : 1), so the "
                      "groove beside it reads as the thumb")
                      .arg(standOut, 0, 'f', 2);
  }
  auto* scroll = qobject_cast<QScrollArea*>(area);
  if (!scroll || !scroll->widget()) return QString();
  QWidget* shown = scroll->widget();
  const bool across = bar->orientation() == Qt::Horizontal;
  const auto offset = [&] { return across ? -shown->x() : -shown->y(); };
  const int room = across ? shown->width() - scroll->viewport()->width()
                          : shown->height() - scroll->viewport()->height();
  const int kept = bar->value();
  QString problem;
  if (offset() != kept - bar->minimum()) {
    problem = QStringLiteral("%1: the thumb stands at %2 of %3 while the view is moved by %4")
                  .arg(name)
                  .arg(kept - bar->minimum())
                  .arg(bar->maximum() - bar->minimum())
                  .arg(offset());
  }
  bar->setValue(bar->maximum());
  QCoreApplication::processEvents();
  if (problem.isEmpty() && std::abs(offset() - std::max(0, room)) > 1) {
    problem = QStringLiteral("%1: with the thumb at its end the view is moved by %2, not %3")
                  .arg(name)
                  .arg(offset())
                  .arg(room);
  }
  bar->setValue(bar->minimum());
  QCoreApplication::processEvents();
  if (problem.isEmpty() && offset() != 0) {
    problem = QStringLiteral("%1: with the thumb at its start the view is moved by %2")
                  .arg(name)
                  .arg(offset());
  }
  bar->setValue(kept);
  QCoreApplication::processEvents();
  return problem;
}

// The scroll bars of `form` as it is shown now: each scroll area's (the window's own, a
// report's, a listing's) and an entry screen's grid bar.
inline QStringList ScrollBarProblems(platform::Form* form) {
  QStringList problems;
  for (QAbstractScrollArea* area : form->findChildren<QAbstractScrollArea*>()) {
    if (!area->isVisible()) continue;
    for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
      if (!bar->isVisible()) continue;
      const QString name = layouttest::Name(area) + (bar->orientation() == Qt::Horizontal
                                                         ? QStringLiteral(" (across)")
                                                         : QStringLiteral(" (down)"));
      const QString problem = ScrollAreaBarProblem(area, bar, name);
      if (!problem.isEmpty()) problems << problem;
    }
  }
  if (auto* entry = qobject_cast<shell::EntryScreen*>(form);
      entry && entry->scrollBar() && entry->scrollBar()->isVisible()) {
    // The grid's panel moves left as the thumb moves right.
    QScrollBar* bar = entry->scrollBar();
    QWidget* panel = entry->panel();
    const bool atStart = bar->value() == bar->minimum();
    const double standOut = ThumbStandOut(bar);
    if (bar->invertedAppearance() || bar->layoutDirection() != Qt::LeftToRight) {
      problems << QStringLiteral("the grid's scroll bar is drawn the other way round");
    } else if (standOut > 0 && standOut < kThumbStandOut) {
      problems << QStringLiteral("the grid's thumb is drawn no darker than its groove (%1 : 1)")
                      .arg(standOut, 0, 'f', 2);
    } else if (atStart != (panel->x() == 0)) {
      problems << QStringLiteral("the grid's thumb stands at %1 while the grid is moved by %2")
                      .arg(bar->value())
                      .arg(-panel->x());
    }
  }
  return problems;
}

// Everything a student may meet on `form` as it is shown now: the layout checks (texts inside
// their controls and apart, a refusal's note among them; nothing that takes a click under
// another widget), the reading
// checks (contrast, no text under a box), texts inside the window, the scroll bars, and on a
// results screen its report (no text on text or crossed by a rule, readable, on its canvas,
// drawings inside their frames).
inline QStringList StateProblems(platform::Form* form) {
  QStringList problems;
  // A refusal's note hides nothing: its text is checked as every other text is (where it
  // stands beside its box is RefusalNoteProblems' to check).
  problems << layouttest::TextProblems(form) << layouttest::CoverProblems(form)
           << readingtest::ColourProblems(form) << readingtest::HiddenTextProblems(form)
           << WindowProblems(form) << ScrollBarProblems(form);
  if (auto* results = qobject_cast<shell::ResultsScreen*>(form)) {
    problems << readingtest::ReportProblems(results) << CanvasProblems(results)
             << ReportUnderControlsProblems(results);
  }
  return problems;
}

}  // namespace statecheck
