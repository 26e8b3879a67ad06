/*
 * Checks, from what a screen draws, whether a refusal note hides controls and whether it stands,
 * fits and reads as the header describes. SeenControls gathers each control's visible rectangles
 * in form coordinates. NoteCoverProblems and RefusalNoteProblems intersect the note's rectangle
 * with those places. RefusalNoteProblems also measures the note's distance from its box, searches
 * for free places nearer the box, and checks clipping and click-through. It checks the box's red
 * frame through MarkedAsRefused, which samples the box's grabbed pixels.
 */
#include "support/limit_refusal_check.h"

#include <QImage>
#include <QScrollArea>
#include <algorithm>

#include "platform/seen_controls.h"
#include "support/form_layout_check.h"

namespace limitcheck {
namespace {

using platform::HasShownChild;
using platform::InsideControl;
using platform::IsWholeControl;
using platform::SeenPart;

// The places of the note's size beside `box`, a few pixels off it: under it, over it, to its
// right and to its left.
std::vector<QRect> PlacesBeside(const QRect& box, const QSize& size) {
  // QRect::bottom() is top + height - 1, hence the +1: a box at y 10 with height 20 has bottom 29,
  // so the place under it starts at y 34.
  const int gap = 4;
  return {QRect(QPoint(box.left(), box.bottom() + 1 + gap), size),
          QRect(QPoint(box.left(), box.top() - gap - size.height()), size),
          QRect(QPoint(box.right() + 1 + gap, box.top()), size),
          QRect(QPoint(box.left() - gap - size.width(), box.top()), size)};
}

// "x, y, width x height", for a problem's text.
QString PlaceText(const QRect& r) {
  return QStringLiteral("%1, %2, %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

// Widgets with report places are listed by those places. Labels are listed by picture here and by
// drawn words in the second loop. Other widgets are listed by their own rect only when whole or
// without shown children, so containers do not cover what they hold.
std::vector<SeenControl> SeenControls(platform::Form* form, const QWidget* note) {
  std::vector<SeenControl> seen;
  const auto add = [&](QWidget* control, const QRect& place) {
    // A place SeenPart clips to nothing is dropped, so scrolled-out controls never count.
    if (!place.isEmpty()) seen.push_back({control, place});
  };
  const auto isNote = [note](const QWidget* w) {
    // With no note nothing is excluded; otherwise the note and all its descendants are.
    return note && (w == note || note->isAncestorOf(w));
  };
  QWidget* content = form->content();
  for (QWidget* w : content->findChildren<QWidget*>()) {
    if (!w->isVisible() || w->isWindow() || isNote(w) || InsideControl(w, content)) continue;
    if (const auto report = platform::ReportPlaces(w, form)) {
      for (const QRect& place : *report) add(w, place);  // what the report draws
      continue;
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
      // Its words are taken below, as they are drawn.
      if (!label->pixmap().isNull()) add(label, SeenPart(label, label->rect(), form));
      continue;
    }
    if (IsWholeControl(w) || !HasShownChild(w)) add(w, SeenPart(w, w->rect(), form));
  }
  for (const layouttest::ControlText& text : layouttest::ControlTexts(form)) {
    auto* label = qobject_cast<QLabel*>(text.owner);
    if (!label || isNote(label) || InsideControl(label, content)) continue;
    // The words' ink is clipped to the label before SeenPart, so text overflowing a label adds
    // nothing beyond it.
    add(label, SeenPart(label, text.ink.toAlignedRect() & label->rect(), form));
  }
  return seen;
}

QStringList NoteCoverProblems(platform::Form* form, const QLabel* note) {
  QStringList problems;
  if (!note || !note->isVisible()) return problems;
  const QRect place(note->mapTo(form, QPoint(0, 0)), note->size());
  QList<QWidget*> covered;
  for (const SeenControl& c : SeenControls(form, note)) {
    // A control with several intersecting places is named once.
    if (c.place.intersects(place) && !covered.contains(c.control)) covered << c.control;
  }
  for (QWidget* control : covered) {
    problems << QStringLiteral("\"%1\" covers %2").arg(note->text(), layouttest::Name(control));
  }
  return problems;
}

bool MarkedAsRefused(QLineEdit* box) {
  const QImage image = box->grab().toImage();
  // Narrower or shorter grabs have no distinct ring and are never called red.
  if (image.width() < 3 || image.height() < 3) return false;
  const auto red = [&image](int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return c.red() >= 0x90 && c.green() <= 0x40 && c.blue() <= 0x40;
  };
  // Counts the border pixels. Top and bottom rows are taken whole, then the side columns without
  // corners: a 100 x 30 box has 200 + 56 = 256.
  int ring = 0, reds = 0;
  for (int x = 0; x < image.width(); ++x) {
    for (int y : {0, image.height() - 1}) {
      ++ring;
      reds += red(x, y) ? 1 : 0;
    }
  }
  for (int y = 1; y + 1 < image.height(); ++y) {
    for (int x : {0, image.width() - 1}) {
      ++ring;
      reds += red(x, y) ? 1 : 0;
    }
  }
  // At least 90% of the ring must be red: for 256 pixels, 231 reds pass and 230 do not.
  return reds * 10 >= ring * 9;
}

QStringList RefusalNoteProblems(shell::ShellScreen* screen, QLineEdit* box) {
  QLabel* note = RefusalNote(screen);
  if (!note || !note->isVisible()) return {QStringLiteral("no refusal's note is shown")};
  QStringList problems;
  const QRect noteRect(note->mapTo(screen, QPoint(0, 0)), note->size());
  // Empty when the box lies wholly outside the view.
  const QRect boxRect = SeenPart(box, box->rect(), screen);
  const QString said =
      QStringLiteral("the note \"%1\" about %2 ").arg(note->text(), box->objectName());
  const std::vector<SeenControl> controls = SeenControls(screen, note);
  QList<QWidget*> covered;
  for (const SeenControl& c : controls) {
    if (!c.place.intersects(noteRect) || covered.contains(c.control)) continue;
    covered << c.control;
    const QString where =
        QStringLiteral(" (note at %1; it at %2)").arg(PlaceText(noteRect), PlaceText(c.place));
    problems << said +
                    (c.control == box ? QStringLiteral("covers its box")
                                      : QStringLiteral("covers ") + layouttest::Name(c.control)) +
                    where;
  }
  if (boxRect.isEmpty()) problems << said + QStringLiteral("names a box out of view");
  // How far apart the two stand across and down (0 or less where they overlap that way).
  const int across =
      std::max(boxRect.left() - noteRect.right(), noteRect.left() - boxRect.right()) - 1;
  // Gap in pixels, 0 when edges touch: note top 100 under box bottom 99 gives 100 - 99 - 1 = 0.
  const int down =
      std::max(boxRect.top() - noteRect.bottom(), noteRect.top() - boxRect.bottom()) - 1;
  const int reach = boxRect.height();
  // Either stacked, with columns overlapping, no more than one box height away vertically; or on
  // one row, within a box height horizontally. A 24-pixel box allows a 24-pixel gap.
  const bool beside = (across <= 1 && down >= -1 && down <= reach) ||
                      (down <= 1 && across >= -1 && across <= reach);
  if (!beside && !boxRect.isEmpty()) {
    // Elsewhere only where no place of its size beside the box is free and in view: the size
    // it has, or its words on one, two or three lines (a note on the message line at the
    // window's foot is as wide as the window).
    const QWidget* view = screen->scroller()->viewport();
    // The candidate places must lie wholly inside the view's shown part.
    const QRect shown = SeenPart(view, view->rect(), screen);
    const int frame = note->frameWidth() + note->margin();
    const int oneLine = note->fontMetrics().horizontalAdvance(note->text()) + 2 * frame + 2;
    std::vector<QRect> places = PlacesBeside(boxRect, note->size());
    for (int lines = 1; lines <= 3; ++lines) {
      // For n lines the width is the one-line width over n plus two fixed characters' advance as
      // slack. The height then comes from wrapping the text at that width.
      const int width = oneLine / lines + 2 * note->fontMetrics().horizontalAdvance(QChar(0x5B57));
      const QRect words = note->fontMetrics().boundingRect(
          QRect(0, 0, width - 2 * frame - 2, 10000), Qt::TextWordWrap, note->text());
      for (const QRect& place : PlacesBeside(boxRect, QSize(width, words.height() + 2 * frame))) {
        places.push_back(place);
      }
    }
    for (const QRect& place : places) {
      if (!shown.contains(place)) continue;
      // A place counts as free with room to spare around it: a few pixels off every control.
      const QRect clear = place.adjusted(-8, -8, 8, 8);
      const bool free = std::none_of(controls.begin(), controls.end(), [&](const SeenControl& c) {
        // The box is checked against the bare place, because places sit 4 pixels off it and the
        // 8-pixel margin would always touch it.
        return c.control == box ? c.place.intersects(place) : c.place.intersects(clear);
      });
      if (free) {
        problems << said + QStringLiteral(
                               "stands away from its box (note at %1; box at %2) though there is "
                               "room at %3")
                               .arg(PlaceText(noteRect), PlaceText(boxRect), PlaceText(place));
        // Only the first free place is reported.
        break;
      }
    }
  }
  const QSize room = note->contentsRect().size();
  const QFontMetrics metrics(note->font());
  // A wrapped note is cut when it needs more height at its width; an unwrapped one when its line
  // plus margins exceeds the contents width.
  const bool cut = note->wordWrap() ? note->heightForWidth(note->width()) > note->height()
                                    : metrics.horizontalAdvance(note->text()) + 2 * note->margin() >
                                          room.width();
  if (cut) problems << said + QStringLiteral("is cut short");
  const QWidget* view = screen->scroller()->viewport();
  // Each ancestor below the screen must hold the whole note; the viewport gets its own wording.
  for (QWidget* p = note->parentWidget(); p && p != screen; p = p->parentWidget()) {
    if (QRect(p->mapTo(screen, QPoint(0, 0)), p->size()).contains(noteRect)) continue;
    problems << said + (p == view ? QStringLiteral("is partly out of the window's view")
                                  : QStringLiteral("runs past the edge of ") + p->objectName());
  }
  if (!screen->rect().contains(noteRect)) problems << said + QStringLiteral("runs past the window");
  if (!note->testAttribute(Qt::WA_TransparentForMouseEvents))
    problems << said + QStringLiteral("takes the clicks meant for what lies under it");
  if (!MarkedAsRefused(box))
    problems << said + QStringLiteral("leaves its box without a red frame");
  return problems;
}

}  // namespace limitcheck
