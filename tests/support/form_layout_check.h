// Checks of how a program's screens meet a student, shared by every program's screen tests:
// - TextProblems: each text as drawn (offscreen, with the installed fonts) lies inside its
//   control, the lines of a label keep a gap, and no two controls' texts overlap;
// - CoverProblems: no control that takes a click or typing lies under another widget, and no
//   two buttons touch;
// - FitProblems: on a screen of a given free area the window fits with its frame, does not
//   scroll sideways, and every control that takes a click or typing is in view without
//   scrolling;
// - ProgramLayoutProblems: all three, for every form of a program, on 1280 x 800 and 1024 x 768.
// Each returns a list of readable problems, empty when all is well.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/form.h"
#include "platform/program.h"
#include "platform/screen_fit.h"
#include "platform/text_label.h"

namespace layouttest {

// One line of text as drawn: whose it is and the box its glyphs fill, in form coordinates.
struct DrawnText {
  QWidget* owner = nullptr;
  QString text;
  QRectF ink;
};

inline QString Name(QWidget* w) {
  return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                   : w->objectName();
}

// Whether `w` is inside a scrolling frame of its own (a listing): its text may run on.
inline bool InScrolledFrame(QWidget* w, platform::Form* form) {
  for (QWidget* p = w->parentWidget(); p && p != form; p = p->parentWidget()) {
    if (auto* area = qobject_cast<QScrollArea*>(p); area && area != form->scroller()) return true;
  }
  return false;
}

// A one-line text placed in `area` by `align`, as the ink of `font` fills it.
inline QRectF OneLineInk(const QFont& font, const QRectF& area, Qt::Alignment align,
                         const QString& text) {
  const QFontMetricsF fm(font);
  const platform::LineMetrics m = platform::LineMetricsFor(font);
  const double width = fm.horizontalAdvance(text);
  double left = area.left();
  if (align & Qt::AlignRight) left = area.right() + 1 - width;
  if (align & Qt::AlignHCenter) left = area.left() + (area.width() - width) / 2;
  double baseline = area.top() + fm.ascent();
  if (align & Qt::AlignBottom) baseline = area.bottom() + 1 - fm.descent();
  if (align & Qt::AlignVCenter)
    baseline = area.top() + (area.height() - fm.height()) / 2 + fm.ascent();
  return QRectF(left, baseline + m.inkTop, width, m.inkBottom - m.inkTop);
}

// One text of a control as it is drawn: the control, its words, the box its glyphs fill (in
// the control's coordinates), and for a label that lays out its own lines, which line it is.
// A wrapped label's text is one entry, the box of all its lines.
struct ControlText {
  QWidget* owner = nullptr;
  QString text;
  QRectF ink;
  int line = 0;
  bool wrapped = false;
};

// Every text the shown controls of `form` draw (those of a scrolling frame of their own aside).
inline std::vector<ControlText> ControlTexts(platform::Form* form) {
  std::vector<ControlText> texts;
  for (QWidget* w : form->findChildren<QWidget*>()) {
    if (!w->isVisible() || w->isWindow() || InScrolledFrame(w, form)) continue;
    if (auto* label = qobject_cast<platform::TextLabel*>(w); label && label->paintsText()) {
      const auto lines = label->lines();
      for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].text.trimmed().isEmpty()) continue;
        texts.push_back({label, lines[i].text, lines[i].ink, static_cast<int>(i)});
      }
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      if (!label->pixmap().isNull() || label->text().trimmed().isEmpty()) continue;
      const QRectF area = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                         -label->margin(), -label->margin());
      const QFontMetricsF fm(label->font());
      if (label->wordWrap() && fm.horizontalAdvance(label->text()) > area.width()) {
        const QRectF lines =
            fm.boundingRect(area, int(label->alignment()) | Qt::TextWordWrap, label->text());
        texts.push_back({label, label->text(), lines, 0, true});
        continue;
      }
      texts.push_back({label, label->text(),
                       OneLineInk(label->font(), area, label->alignment(), label->text())});
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
      if (check->text().isEmpty()) continue;
      QStyleOptionButton option;
      option.initFrom(check);
      const QRect area =
          check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
      texts.push_back(
          {check, check->text(),
           OneLineInk(check->font(), area, Qt::AlignLeft | Qt::AlignVCenter, check->text())});
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
      if (button->text().trimmed().isEmpty()) continue;
      const QRectF area = QRectF(button->rect()).adjusted(2, 1, -2, -1);
      if (QLatin1String(button->metaObject()->className()) != QLatin1String("QPushButton")) {
        // A button that draws its own caption over several lines.
        texts.push_back(
            {button, button->text(),
             QFontMetricsF(button->font())
                 .boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, button->text()),
             0, true});
        continue;
      }
      texts.push_back({button, button->text(),
                       OneLineInk(button->font(), area, Qt::AlignCenter, button->text())});
    }
  }
  return texts;
}

// `overlays` (a refusal's note) stand over what lies near them for a while: their texts are
// checked inside their controls, not against the texts they cover.
inline QStringList TextProblems(platform::Form* form, const QList<QWidget*>& overlays = {}) {
  QStringList problems;
  std::vector<DrawnText> drawn;
  const std::vector<ControlText> texts = ControlTexts(form);
  for (size_t i = 0; i < texts.size(); ++i) {
    const ControlText& t = texts[i];
    QWidget* w = t.owner;
    if (auto* label = qobject_cast<QLabel*>(w); label && t.wrapped) {
      if (label->heightForWidth(label->width()) > label->height()) {
        problems << QStringLiteral("%1: wrapped text is cut off").arg(Name(label));
      }
      continue;
    }
    // Half a pixel of anti-aliasing is allowed at each edge; a button's own caption keeps
    // clear of its edge.
    const QRectF room = t.wrapped ? QRectF(w->rect()).adjusted(2, 1, -2, -1)
                                  : QRectF(w->rect()).adjusted(-0.5, -0.5, 0.5, 0.5);
    if (!room.contains(t.ink)) {
      problems << QStringLiteral("%1: \"%2\" reaches outside its control").arg(Name(w), t.text);
    }
    if (t.line > 0 && i > 0 && texts[i - 1].owner == w &&
        t.ink.top() < texts[i - 1].ink.bottom() + 1) {
      problems
          << QStringLiteral("%1: lines %2 and %3 touch").arg(Name(w)).arg(t.line).arg(t.line + 1);
    }
    drawn.push_back({w, t.text, t.ink.translated(w->mapTo(form, QPoint(0, 0)))});
  }
  // Texts of different controls never overlap (a control lying under another is hidden
  // where they meet, so that counts too), nor meet side by side: a pixel stands between them,
  // or they read as one text.
  for (size_t i = 0; i < drawn.size(); ++i) {
    for (size_t j = i + 1; j < drawn.size(); ++j) {
      if (drawn[i].owner == drawn[j].owner || overlays.contains(drawn[i].owner) ||
          overlays.contains(drawn[j].owner))
        continue;
      const QRectF both = drawn[i].ink.intersected(drawn[j].ink);
      if (both.width() > 1 && both.height() > 1) {
        problems << QStringLiteral("%1 \"%2\" overlaps %3 \"%4\"")
                        .arg(Name(drawn[i].owner), drawn[i].text, Name(drawn[j].owner),
                             drawn[j].text);
        continue;
      }
      const QRectF side = drawn[i].ink.adjusted(-1, 0, 1, 0).intersected(drawn[j].ink);
      if (side.width() > 0 && side.height() > 1) {
        problems << QStringLiteral("%1 \"%2\" meets %3 \"%4\"")
                        .arg(Name(drawn[i].owner), drawn[i].text, Name(drawn[j].owner),
                             drawn[j].text);
      }
    }
  }
  return problems;
}

// A control that a student clicks or types into.
inline bool TakesInput(QWidget* w) {
  return qobject_cast<QAbstractButton*>(w) || qobject_cast<QScrollBar*>(w) ||
         qobject_cast<QLineEdit*>(w);
}

// Every control that takes a click or typing can be reached by the mouse: what lies on top
// at its middle is the control itself (a label or panel made later, or stacked above it,
// takes the clicks instead); and no two buttons touch, so each reads as a button of its own.
inline QStringList CoverProblems(platform::Form* form) {
  QStringList problems;
  QWidget* content = form->content();
  std::vector<std::pair<QWidget*, QRect>> buttons;
  for (QPushButton* button : content->findChildren<QPushButton*>()) {
    if (!button->isVisible() || InScrolledFrame(button, form)) continue;
    const QRect place(button->mapTo(content, QPoint(0, 0)), button->size());
    for (const auto& [other, otherPlace] : buttons) {
      if (place.adjusted(-1, -1, 1, 1).intersects(otherPlace)) {
        problems << QStringLiteral("%1 touches %2").arg(Name(button), Name(other));
      }
    }
    buttons.emplace_back(button, place);
  }
  for (QWidget* control : content->findChildren<QWidget*>()) {
    if (!TakesInput(control) || !control->isVisible() || InScrolledFrame(control, form)) continue;
    if (qobject_cast<QScrollBar*>(control)) continue;  // a scroll area's own, placed by it
    const QPoint middle = control->mapTo(content, control->rect().center());
    if (!content->rect().contains(middle)) continue;  // beyond the form's edge: not shown
    QWidget* top = content->childAt(middle);
    if (!top || top == control || control->isAncestorOf(top)) continue;
    problems << QStringLiteral("%1 is covered by %2").arg(Name(control), Name(top));
  }
  return problems;
}

// `form` shown on a screen whose free area is `available`.
inline QStringList FitProblems(platform::Program& program, const QString& formName,
                               QSize available) {
  QStringList problems;
  platform::SetAvailableScreenSizeForTesting(available);
  platform::Form* form = program.form(formName);
  form->hide();
  program.show(formName);
  QCoreApplication::processEvents();
  const QSize window = form->size() + platform::kFrameEstimate;
  if (window.width() > available.width() || window.height() > available.height()) {
    problems << QStringLiteral("%1: a window of %2 x %3 on a screen of %4 x %5")
                    .arg(formName)
                    .arg(window.width())
                    .arg(window.height())
                    .arg(available.width())
                    .arg(available.height());
  }
  QScrollArea* scroller = form->scroller();
  QWidget* content = form->content();
  // The form as it opens: every control that takes a click or typing is in view without
  // scrolling first (a report, a drawing or a grid of its own may scroll inside it).
  scroller->horizontalScrollBar()->setValue(0);
  scroller->verticalScrollBar()->setValue(0);
  if (scroller->horizontalScrollBar()->maximum() > 0 && form->scale() > platform::kMinFormScale) {
    problems << QStringLiteral("%1: the window scrolls sideways on %2 x %3")
                    .arg(formName)
                    .arg(available.width())
                    .arg(available.height());
  }
  for (QWidget* control : content->findChildren<QWidget*>()) {
    if (!TakesInput(control) || !control->isVisible() || InScrolledFrame(control, form)) continue;
    // The part of it that its panels show; a control that a panel hides altogether is
    // reached by that panel's own scroll bar (checked as well).
    QRect part(control->mapTo(content, QPoint(0, 0)), control->size());
    for (QWidget* p = control->parentWidget(); p && p != content; p = p->parentWidget()) {
      part &= QRect(p->mapTo(content, QPoint(0, 0)), p->size());
    }
    // A box wholly beyond the form's edge is no part of the screen: it only holds a value.
    if (part.isEmpty() || !part.intersects(content->rect())) continue;
    const QRect seen = part.translated(content->mapTo(scroller->viewport(), QPoint(0, 0)));
    if (!scroller->viewport()->rect().contains(seen)) {
      problems << QStringLiteral("%1: %2 is out of view on %3 x %4")
                      .arg(formName, Name(control))
                      .arg(available.width())
                      .arg(available.height());
    }
  }
  scroller->horizontalScrollBar()->setValue(0);
  scroller->verticalScrollBar()->setValue(0);
  platform::SetAvailableScreenSizeForTesting(std::nullopt);
  form->hide();
  return problems;
}

// Every form of `program`: its texts at its designed size, then its fit on the two smallest
// screens the suite runs on. Each form is shown once (its Load runs) and hidden again.
inline QStringList ProgramLayoutProblems(platform::Program& program) {
  QStringList problems;
  for (const QString& name : program.formNames()) {
    platform::Form* form = program.show(name);
    QCoreApplication::processEvents();
    for (const QString& p : TextProblems(form)) problems << name + QStringLiteral(": ") + p;
    for (const QString& p : CoverProblems(form)) problems << name + QStringLiteral(": ") + p;
    form->hide();
    for (const QSize screen : {QSize(1280, 800), QSize(1024, 768)}) {
      problems << FitProblems(program, name, screen);
    }
  }
  // A later showing fits the window to the real screen again.
  return problems;
}

}  // namespace layouttest
