/*
 * Works out which widgets of a form a student sees as single controls and what part of each widget
 * stays in view. IsWholeControl sorts widgets by their Qt base types, and InsideControl applies it
 * to each parent up to `area`. SeenPart maps a rectangle into `area` and cuts it by each ancestor
 * in turn. ReportPlaces runs SeenPart over a report view's drawn places and its shown scroll bars,
 * dropping empty results.
 */
#include "platform/seen_controls.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>

#include "platform/report_canvas.h"

namespace platform {

bool IsWholeControl(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w) ||
         qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w);
}

std::optional<std::vector<QRect>> ReportPlaces(const QWidget* w, const QWidget* area) {
  const auto* view = qobject_cast<const ReportView*>(w);
  if (!view) return std::nullopt;
  std::vector<QRect> places;
  const auto add = [&](const QWidget* on, const QRect& r) {
    const QRect seen = SeenPart(on, r, area);
    if (!seen.isEmpty()) places.push_back(seen);
  };
  for (const QRect& drawn : view->canvas()->drawnPlaces()) add(view->canvas(), drawn);
  for (const QWidget* bar : {view->horizontalScrollBar(), view->verticalScrollBar()}) {
    if (bar->isVisible()) add(bar, bar->rect());
  }
  return places;
}

bool InsideControl(const QWidget* w, const QWidget* area) {
  // The walk starts at the parent, so `w` being a control itself does not count, and it stops
  // before `area`, which is never tested.
  for (const QWidget* p = w->parentWidget(); p && p != area; p = p->parentWidget()) {
    if (IsWholeControl(p)) return true;
  }
  return false;
}

bool HasShownChild(const QWidget* w) {
  for (const QObject* child : w->children()) {
    const auto* widget = qobject_cast<const QWidget*>(child);
    if (widget && !widget->isWindow() && widget->isVisible()) return true;
  }
  return false;
}

QRect SeenPart(const QWidget* w, const QRect& r, const QWidget* area) {
  QRect seen = r.translated(w->mapTo(area, QPoint(0, 0)));
  for (const QWidget* p = w->parentWidget(); p && p != area; p = p->parentWidget()) {
    // Each ancestor's frame is taken in `area` coordinates, so a part scrolled out of any ancestor
    // ends empty.
    seen &= QRect(p->mapTo(area, QPoint(0, 0)), p->size());
  }
  return seen & area->rect();
}

}  // namespace platform
