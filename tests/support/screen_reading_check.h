// Checks of what a student reads on a screen, beside form_layout_check.h, for any program's
// screen tests:
// - ColourProblems: every text of a label, tick box, box or button stands out from what lies
//   behind it (a contrast ratio of at least 4.5, or 3 for large text: 18 points, or 14 points
//   bold), as the Web Content Accessibility Guidelines measure it; so does the colour of a
//   message line that is empty until it says something;
// - HiddenTextProblems: no text of a label lies under a box, a button or a filled label that
//   is stacked above it;
// - ReportProblems: on a results screen, every text of the report, in the colour its canvas
//   draws it in, stands out from the canvas behind it as any text must (4.5, or 3 for large
//   text: plain red on white, 4.0, fails unless large), no
//   text is printed over another text of the report (a line printed again in its very place
//   is the same line; the blanks at a text's ends print nothing), and ReportRoomProblems: a
//   message or note (a text in a colour of its own) stands whole in the view, as the report
//   is drawn now; TextOverTextProblems, the second of these alone, for any drawing's texts.
// - ShowsWholeText: a box shows all of its text at once (a message put into it is not cut),
//   in the room TextRoom measures;
// - LastTextPlace: where the last line of a results screen's report begins on its canvas;
// - GridBarProblem: what is wrong with the scroll bar of a scrolled entry grid;
// - DrawingProblems: on a results screen with a chart, no line runs through a text and every
//   text stands whole in view;
// - PrintStatusProblem: the line that says where a printer copy went is in view;
// - ReadingProblems: the first two for every form of a program, each shown once.
// Each returns a list of readable problems, empty when all is well.
#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/colors.h"
#include "platform/form.h"
#include "platform/form_scale.h"
#include "platform/program.h"
#include "platform/report_layout.h"
#include "platform/twips.h"
#include "shell/control_names.h"
#include "shell/entry_screen.h"
#include "shell/results_screen.h"
#include "support/form_layout_check.h"

namespace readingtest {

// The colour behind `w`: the background of the first of it and its parents that fills one.
inline QColor ColourBehind(const QWidget* w) {
  for (const QWidget* p = w; p; p = p->parentWidget()) {
    if (p->autoFillBackground() || p->isWindow()) return p->palette().color(p->backgroundRole());
  }
  return Qt::white;
}

inline QString ColourName(const QColor& c) { return c.name(QColor::HexRgb).toUpper(); }

// The text a control shows and the colours it is drawn in; false when it shows none.
inline bool ShownText(QWidget* w, QString* text, QColor* fore, QColor* back) {
  if (auto* label = qobject_cast<QLabel*>(w)) {
    if (!label->pixmap().isNull()) return false;
    *text = label->text();
    *fore = label->palette().color(label->foregroundRole());
    *back = ColourBehind(label);
  } else if (auto* box = qobject_cast<QLineEdit*>(w)) {
    *text = box->text();
    *fore = box->palette().color(QPalette::Text);
    *back = box->palette().color(QPalette::Base);
  } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
    *text = check->text();
    *fore = check->palette().color(QPalette::WindowText);
    *back = ColourBehind(check);
  } else if (auto* button = qobject_cast<QPushButton*>(w)) {
    *text = button->text();
    *fore = button->palette().color(QPalette::ButtonText);
    *back = button->palette().color(QPalette::Button);
  } else {
    return false;
  }
  return !text->trimmed().isEmpty();
}

// A label that shows no text yet but has a text colour of its own: a line that says a message
// later (a refusal in red). Its colour is checked now, as the message will be drawn in it.
inline bool MessageLine(QWidget* w, QString* text, QColor* fore, QColor* back) {
  auto* label = qobject_cast<QLabel*>(w);
  if (!label || !label->pixmap().isNull() || !label->text().trimmed().isEmpty() ||
      !label->parentWidget())
    return false;
  *fore = label->palette().color(label->foregroundRole());
  if (*fore == label->parentWidget()->palette().color(label->foregroundRole())) return false;
  *text = QStringLiteral("(its message)");
  *back = ColourBehind(label);
  return true;
}

inline QStringList ColourProblems(platform::Form* form) {
  QStringList problems;
  for (QWidget* w : form->content()->findChildren<QWidget*>()) {
    // A control that is switched off is greyed on purpose: it is not there to be read.
    if (!w->isVisible() || !w->isEnabled() || layouttest::InScrolledFrame(w, form)) continue;
    QString text;
    QColor fore, back;
    if (!ShownText(w, &text, &fore, &back) && !MessageLine(w, &text, &fore, &back)) continue;
    const double ratio = platform::ContrastRatio(fore, back);
    const double least = platform::LeastContrast(w->font());
    if (ratio < least) {
      problems << QStringLiteral("%1: \"%2\" in %3 on %4 (contrast %5, needs %6)")
                      .arg(layouttest::Name(w), text, ColourName(fore), ColourName(back))
                      .arg(ratio, 0, 'f', 2)
                      .arg(least, 0, 'f', 1);
    }
  }
  return problems;
}

// A control that hides what lies under it.
inline bool Opaque(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w) ||
         (qobject_cast<const QLabel*>(w) && w->autoFillBackground());
}

// `overlays` (a refusal's note) may stand over a text for a while.
inline QStringList HiddenTextProblems(platform::Form* form, const QList<QWidget*>& overlays = {}) {
  QStringList problems;
  QWidget* content = form->content();
  for (auto* label : content->findChildren<platform::TextLabel*>()) {
    if (!label->isVisible() || !label->paintsText() || layouttest::InScrolledFrame(label, form))
      continue;
    for (const platform::TextLabel::Line& line : label->lines()) {
      if (line.text.trimmed().isEmpty()) continue;
      // Points across the line's ink, a few pixels apart.
      const QRectF ink = line.ink.adjusted(1, 1, -1, -1);
      QWidget* over = nullptr;
      for (double y = ink.top(); y <= ink.bottom() && !over; y += 3) {
        for (double x = ink.left(); x <= ink.right() && !over; x += 3) {
          const QPoint at = label->mapTo(content, QPointF(x, y).toPoint());
          QWidget* top = content->childAt(at);
          if (top && top != label && !label->isAncestorOf(top) && !top->isAncestorOf(label) &&
              Opaque(top) && !overlays.contains(top)) {
            over = top;
          }
        }
      }
      if (over) {
        problems << QStringLiteral("%1: \"%2\" lies under %3")
                        .arg(layouttest::Name(label), line.text, layouttest::Name(over));
      }
    }
  }
  return problems;
}

// How many pixels across `box` has for its text: its contents less its text margins and the
// two pixels a line edit keeps clear at each side of its text.
inline int TextRoom(QLineEdit* box) {
  QStyleOptionFrame option;
  option.initFrom(box);
  option.lineWidth =
      box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
  const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
  const QMargins margins = box->textMargins();
  return contents.width() - margins.left() - margins.right() - 2 * 2;
}

// Whether `box` shows all of its text at once (a message put into it is not cut off).
inline bool ShowsWholeText(QLineEdit* box) {
  return QFontMetrics(box->font()).horizontalAdvance(box->text()) <= TextRoom(box);
}

// What is wrong with the scroll bar of a scrolled grid whose first row holds the boxes
// `first` to `last`, one column apart: one arrow press moves the grid by one column (box
// first + 1 comes where box `first` stood), the bar's end brings box `last` there, and the
// controls of the screen itself (not on the grid) stay put. Empty when all is well.
inline QString GridBarProblem(shell::EntryScreen* entry, int first, int last) {
  QScrollBar* bar = entry->scrollBar();
  if (!bar) return QStringLiteral("the screen has no scroll bar");
  const auto place = [entry](QWidget* w) { return w->mapTo(entry, QPoint(0, 0)); };
  const auto near = [](QPoint a, QPoint b) { return (a - b).manhattanLength() <= 1; };
  QList<QWidget*> fixed;
  QList<QPoint> fixedPlaces;
  for (QWidget* w : entry->content()->findChildren<QWidget*>()) {
    if (w->isVisible() && layouttest::TakesInput(w) && !entry->panel()->isAncestorOf(w) &&
        w != bar) {
      fixed << w;
      fixedPlaces << place(w);
    }
  }
  bar->setValue(bar->minimum());
  const QPoint start = place(entry->box(first));
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  if (!near(place(entry->box(first + 1)), start)) {
    return QStringLiteral("one arrow press moves the grid by %1 pixels, not one column")
        .arg(start.x() - place(entry->box(first + 1)).x());
  }
  bar->setValue(bar->maximum());
  const QPoint end = place(entry->box(last));
  bar->setValue(bar->minimum());
  if (!near(end, start)) {
    return QStringLiteral(
               "at the bar's end box %1 stands at x %2, not at x %3 where box %4 "
               "stood")
        .arg(last)
        .arg(end.x())
        .arg(start.x())
        .arg(first);
  }
  for (int i = 0; i < fixed.size(); ++i) {
    if (place(fixed[i]) != fixedPlaces[i]) {
      return layouttest::Name(fixed[i]) + QStringLiteral(" moved with the grid");
    }
  }
  return QString();
}

// The scroll area that shows the report of `results` (round its canvas); nullptr when none.
inline QAbstractScrollArea* ReportViewOf(shell::ResultsScreen* results) {
  QWidget* view = results->canvas()->parentWidget();
  while (view && !qobject_cast<QAbstractScrollArea*>(view)) view = view->parentWidget();
  return qobject_cast<QAbstractScrollArea*>(view);
}

// What is wrong with the line that says where the printer copy went: it is said, in view in
// the window, on top where it stands, and clear of the report (it covers no report text).
// Empty when all is well.
inline QString PrintStatusProblem(shell::ResultsScreen* results) {
  if (results->printStatus().isEmpty()) return QStringLiteral("nothing says where the copy went");
  auto* status = results->findChild<QLabel*>(shell::kPrintStatusLabel);
  if (!status || !status->isVisible()) return QStringLiteral("the printer line is not shown");
  QWidget* window = results->window();
  const QRect placed(status->mapTo(window, QPoint(0, 0)), status->size());
  const QString where = QStringLiteral("the printer line at %1,%2 %3x%4 in a window of %5x%6")
                            .arg(placed.x())
                            .arg(placed.y())
                            .arg(placed.width())
                            .arg(placed.height())
                            .arg(window->width())
                            .arg(window->height());
  if (!window->rect().contains(placed)) return where + QStringLiteral(" is out of view");
  if (window->childAt(placed.center()) != status) {
    return where + QStringLiteral(" lies under ") +
           layouttest::Name(window->childAt(placed.center()));
  }
  QWidget* view = ReportViewOf(results);
  if (!view) return QStringLiteral("the report has no scroll area");
  const QRect report(view->mapTo(window, QPoint(0, 0)), view->size());
  if (report.intersects(placed)) return where + QStringLiteral(" lies over the report");
  return QString();
}

// Every form of `program`, each shown once and hidden again.
inline QStringList ReadingProblems(platform::Program& program) {
  QStringList problems;
  for (const QString& name : program.formNames()) {
    platform::Form* form = program.show(name);
    QCoreApplication::processEvents();
    for (const QString& p : ColourProblems(form)) problems << name + QStringLiteral(": ") + p;
    for (const QString& p : HiddenTextProblems(form)) problems << name + QStringLiteral(": ") + p;
    form->hide();
  }
  return problems;
}

// Where the last line of the report begins on the canvas (its first text), as the form draws
// it now, with a few pixels below.
inline QRect LastTextPlace(shell::ResultsScreen* results) {
  return results->canvas()->lastLinePlace().adjusted(0, 0, 0, 6);
}

// A long level or upright line is an axis, a rule or a frame, which no text may run through;
// a slanted line (a network's arc, a stretch of a curve) goes where the student's data put it.
inline constexpr double kLongLinePixels = 100;
inline bool IsAxisOrRule(const QLineF& line) {
  return line.length() >= kLongLinePixels && (std::abs(line.dx()) < 1 || std::abs(line.dy()) < 1);
}

// Whether `line` runs through the inner part of a text's box (its outer two pixels left
// aside, so a line that only grazes a text's edge does not count). A line that ends in the
// text is its own label's (a node's number where its arcs meet), not one run through it.
inline bool CrossesText(const QLineF& line, const QRectF& textBounds) {
  const QRectF inner = textBounds.adjusted(2, 2, -2, -2);
  if (inner.width() <= 0 || inner.height() <= 0) return false;
  if (textBounds.contains(line.p1()) || textBounds.contains(line.p2())) return false;
  const QLineF edges[] = {{inner.topLeft(), inner.topRight()},
                          {inner.topRight(), inner.bottomRight()},
                          {inner.bottomRight(), inner.bottomLeft()},
                          {inner.bottomLeft(), inner.topLeft()}};
  for (const QLineF& edge : edges) {
    if (line.intersects(edge, nullptr) == QLineF::BoundedIntersection) return true;
  }
  return false;
}

// What a text item's glyphs cover: its bounds less the blanks at its ends (" 1 " inks only
// its digit), so a text padded with blanks does not count as printed over its neighbour.
inline QRectF InkedBounds(const platform::ReportDrawItem& item) {
  if (!item.face) return item.bounds;
  const std::string_view text = item.text;
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return QRectF(item.bounds.topLeft(), QSizeF(0, 0));
  const size_t last = text.find_last_not_of(' ');
  const double left = item.bounds.left() + item.face->width(text.substr(0, first));
  const double width = item.face->width(text.substr(first, last + 1 - first));
  return QRectF(left, item.bounds.top(), width, item.bounds.height());
}

// The report of `canvas` laid out as the canvas lays it out when drawn `scale` times its
// designed size (ReportCanvas::setScale): its twips, its fonts and its base font that much
// smaller or larger, its texts in the colours the canvas draws them in.
inline platform::ReportLayout LayoutAt(platform::ReportCanvas* canvas, double scale) {
  return platform::ReportLayout(canvas->report(), canvas->layoutTarget(scale));
}

// The report of `results` laid out as its canvas draws it at its designed size.
inline platform::ReportLayout CanvasLayout(shell::ResultsScreen* results) {
  return LayoutAt(results->canvas(), 1);
}

// The report of `results` laid out as its canvas draws it now (a canvas on a form drawn
// smaller may draw its report smaller).
inline platform::ReportLayout DrawnLayout(shell::ResultsScreen* results) {
  return LayoutAt(results->canvas(), results->canvas()->scale());
}

// The heights the canvas of `results` draws the texts of its report's first screenful at now
// (a canvas on a form drawn smaller may draw them smaller), each once, lowest first, in pixels:
// the report's text sizes, whatever its texts say (a simulation's differ from run to run).
inline std::vector<double> DrawnTextHeights(shell::ResultsScreen* results) {
  std::vector<double> heights;
  const QRectF firstScreen(-1e9, -1e9, 2e9, 1e9 + 800);
  DrawnLayout(results).forEachItemIn(firstScreen, [&](const platform::ReportDrawItem& item) {
    if (item.kind != platform::ReportDrawItem::Kind::kText || item.text.empty()) return;
    const double height = item.bounds.height();
    if (std::find(heights.begin(), heights.end(), height) == heights.end()) {
      heights.push_back(height);
    }
  });
  std::sort(heights.begin(), heights.end());
  return heights;
}

// Heights said as "13 16 21".
inline QString Said(const std::vector<double>& heights) {
  QStringList said;
  for (const double h : heights) said << QString::number(h);
  return said.join(QLatin1Char(' '));
}

// How far down the canvas shows `layout`: the ink above its top and two pixels more.
inline double ShownInset(const platform::ReportLayout& layout) {
  return std::ceil(layout.inkAboveTop()) + 2;
}

inline QString TextOf(const platform::ReportDrawItem& item) {
  return QString::fromUtf8(item.text.data(), static_cast<int>(item.text.size()));
}

// A message or note of the report (a text in a colour of its own, red or blue, that says
// something in Chinese, not a rule) that runs past the right edge of the report's view as the
// report is drawn now (a form drawn smaller draws its report smaller): the student would have to
// scroll to read it whole. A table may run on, in black or in colour (a rule of dashes, a matrix's
// rows); the view scrolls for it.
inline QStringList ReportRoomProblems(shell::ResultsScreen* results) {
  QStringList problems;
  QAbstractScrollArea* view = ReportViewOf(results);
  const int shownWidth = view ? view->viewport()->width() : results->canvas()->width();
  const platform::ReportLayout drawn = DrawnLayout(results);
  drawn.forEachItem([&](const platform::ReportDrawItem& item) {
    if (item.kind != platform::ReportDrawItem::Kind::kText || item.color == QColor(Qt::black))
      return;
    const QString text = TextOf(item);
    const bool saysSomething = std::any_of(text.begin(), text.end(), [](QChar c) {
      return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF;  // a Chinese character
    });
    // A rule with a table's title in it ("----- 最后一次的单纯形表 -----") belongs to the table.
    static const QRegularExpression rule(QStringLiteral("[-=]{10,}"));
    if (!saysSomething || text.contains(rule)) return;
    const QRectF ink = InkedBounds(item);
    if (ink.width() > 0 && ink.right() > shownWidth + 0.5) {
      problems << QStringLiteral("\"%1\" runs past the right edge of the view").arg(text);
    }
  });
  return problems;
}

// The first of `lines` that runs through the text item `text` (CrossesText), said; empty when
// none does.
inline QString LineThroughText(const platform::ReportDrawItem& text,
                               const std::vector<platform::ReportDrawItem>& lines) {
  for (const auto& l : lines) {
    if (!CrossesText(l.line, text.bounds)) continue;
    return QStringLiteral("\"%1\" is crossed by a line drawn from (%2, %3) to (%4, %5)")
        .arg(TextOf(text))
        .arg(l.line.x1())
        .arg(l.line.y1())
        .arg(l.line.x2())
        .arg(l.line.y2());
  }
  return QString();
}

// Each text of `texts` (the text items of a report, in the order printed) that is printed over
// an earlier one, said: a line printed again in its very place is the same line, and the blanks
// at a text's ends print nothing.
inline QStringList TextOverTextProblems(const std::vector<platform::ReportDrawItem>& texts) {
  QStringList problems;
  // Each text against those that reach into its height (a long report holds many thousands).
  std::vector<size_t> byTop(texts.size());
  for (size_t i = 0; i < byTop.size(); ++i) byTop[i] = i;
  std::sort(byTop.begin(), byTop.end(),
            [&texts](size_t a, size_t b) { return texts[a].bounds.top() < texts[b].bounds.top(); });
  for (size_t i = 0; i < byTop.size(); ++i) {
    for (size_t j = i + 1;
         j < byTop.size() && texts[byTop[j]].bounds.top() < texts[byTop[i]].bounds.bottom(); ++j) {
      const auto& a = texts[std::min(byTop[i], byTop[j])];
      const auto& b = texts[std::max(byTop[i], byTop[j])];
      if (a.text == b.text && a.topLeft == b.topLeft) continue;  // the same line again
      const QRectF both = InkedBounds(a).intersected(InkedBounds(b));
      if (both.width() > 1 && both.height() > 1) {
        problems << QStringLiteral("\"%1\" is printed over \"%2\"").arg(TextOf(b), TextOf(a));
      }
    }
  }
  return problems;
}

inline QStringList ReportProblems(shell::ResultsScreen* results) {
  QStringList problems = ReportRoomProblems(results);
  platform::ReportCanvas* canvas = results->canvas();
  const platform::ReportLayout layout = CanvasLayout(results);
  const QColor back = ColourBehind(canvas);
  std::vector<platform::ReportDrawItem> texts;
  std::vector<platform::ReportDrawItem> longLines;
  layout.forEachItem([&](const platform::ReportDrawItem& item) {
    if (item.kind == platform::ReportDrawItem::Kind::kLine && IsAxisOrRule(item.line)) {
      longLines.push_back(item);
    }
    if (item.kind != platform::ReportDrawItem::Kind::kText) return;
    const QString text = TextOf(item);
    if (text.trimmed().isEmpty()) return;
    const double least = platform::LeastContrast(item.face->font());
    if (const double ratio = platform::ContrastRatio(item.color, back); ratio < least) {
      problems << QStringLiteral("\"%1\" in %2 on %3 (contrast %4, needs %5)")
                      .arg(text, ColourName(item.color), ColourName(back))
                      .arg(ratio, 0, 'f', 2)
                      .arg(least, 0, 'f', 1);
    }
    texts.push_back(item);
  });
  problems << TextOverTextProblems(texts);
  for (const auto& t : texts) {
    if (const QString crossed = LineThroughText(t, longLines); !crossed.isEmpty()) {
      problems << crossed;
    }
  }
  return problems;
}

// On a results screen that draws a chart: no line of the drawing, slanted ones included (a
// curve), runs through a text of the report (a line that ends in a text leads to it: a
// curve's name at the curve's end), and every text stands whole in the part of the window
// the report is shown in, as the screen opens.
inline QStringList DrawingProblems(shell::ResultsScreen* results) {
  QStringList problems;
  platform::ReportCanvas* canvas = results->canvas();
  const platform::ReportLayout layout = CanvasLayout(results);
  const double inset = ShownInset(layout);
  const QSizeF shown = canvas->parentWidget()->size();  // the report's viewport
  std::vector<platform::ReportDrawItem> texts, lines;
  layout.forEachItem([&](const platform::ReportDrawItem& item) {
    if (item.kind == platform::ReportDrawItem::Kind::kLine) lines.push_back(item);
    if (item.kind == platform::ReportDrawItem::Kind::kText && !TextOf(item).trimmed().isEmpty()) {
      texts.push_back(item);
    }
  });
  for (const auto& t : texts) {
    const QRectF placed = t.bounds.translated(0, inset);
    if (placed.left() < 0 || placed.top() < 0 || placed.right() > shown.width() + 0.5 ||
        placed.bottom() > shown.height() + 0.5) {
      problems << QStringLiteral("\"%1\" at (%2, %3)-(%4, %5) is not whole in the view of %6 x %7")
                      .arg(TextOf(t))
                      .arg(placed.left())
                      .arg(placed.top())
                      .arg(placed.right())
                      .arg(placed.bottom())
                      .arg(shown.width())
                      .arg(shown.height());
    }
    if (const QString crossed = LineThroughText(t, lines); !crossed.isEmpty()) problems << crossed;
  }
  return problems;
}

}  // namespace readingtest
