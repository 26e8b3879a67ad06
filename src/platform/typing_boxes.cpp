/*
 * Works out which line edits take typing, where one stands relative to another in reading order,
 * and which box Return and Enter move to next. NextTypingBoxInTabOrder walks Qt's focus chain with
 * a caller's test, such as TakesTyping, and accepts a box only if StandsFurtherOn places it lower
 * down or further right.
 */
#include "platform/typing_boxes.h"

#include <algorithm>
#include <tuple>

namespace platform {

bool TakesTyping(const QLineEdit* box, const QWidget* area) {
  if (!box->isVisibleTo(area) || !box->isEnabled() || box->isReadOnly() ||
      box->focusPolicy() == Qt::NoFocus) {
    return false;
  }
  // A box placed beyond the form's edge only holds a value; the user never sees it.
  const QRect place(box->mapTo(area, QPoint(0, 0)), box->size());
  // The box is mapped into area's coordinates, so a box that lies only partly inside area still
  // counts.
  return place.intersects(area->rect());
}

void PutCursorIn(QLineEdit* box) {
  box->setFocus(Qt::OtherFocusReason);
  box->selectAll();
}

bool StandsFurtherOn(const QWidget* next, const QWidget* from, const QWidget* content) {
  const QRect at(from->mapTo(content, QPoint(0, 0)), from->size());
  const QRect place(next->mapTo(content, QPoint(0, 0)), next->size());
  // Two controls share a row when their vertical spans overlap. If from has top 100 and height 30
  // (bottom 129), a next with top 120 shares its row and the left edges decide; a next with top
  // 140 is judged by its top alone.
  const bool sameRow = place.top() < at.bottom() && at.top() < place.bottom();
  return sameRow ? place.left() > at.left() : place.top() > at.top();
}

QLineEdit* NextTypingBoxInTabOrder(QLineEdit* from, const QWidget* content,
                                   const std::function<bool(const QLineEdit*)>& takesTyping) {
  // Round Tab's order, as Tab goes, back to `from`.
  for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
    auto* next = qobject_cast<QLineEdit*>(w);
    if (!next || !content->isAncestorOf(next) || !takesTyping(next)) continue;
    // Only the first candidate is judged. If it stands back up the screen, the walk ends with
    // nullptr rather than looking further round the chain.
    return StandsFurtherOn(next, from, content) ? next : nullptr;
  }
  return nullptr;
}

void SortInReadingOrder(std::vector<QWidget*>& controls, const QWidget* content) {
  const auto place = [content](const QWidget* w) {
    return QRect(w->mapTo(content, QPoint(0, 0)), w->size());
  };
  std::stable_sort(controls.begin(), controls.end(),
                   [&](const QWidget* a, const QWidget* b) { return place(a).y() < place(b).y(); });
  std::vector<std::tuple<int, int, QWidget*>> keyed;  // row, left, control
  int row = -1;
  int rowMiddle = 0;
  for (QWidget* w : controls) {
    const QRect r = place(w);
    // A row's middle is fixed by its first control. A first control at y 100 with height 30 gives
    // 115, so a control at y 110 joins row 0 and one at y 115 opens row 1.
    if (row < 0 || r.y() >= rowMiddle) {
      ++row;
      rowMiddle = r.y() + r.height() / 2;
    }
    keyed.emplace_back(row, r.x(), w);
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
  });
  for (size_t i = 0; i < controls.size(); ++i) controls[i] = std::get<2>(keyed[i]);
}

void KeepTabStopsOnTypingBoxes(QLineEdit* box) {
  if (box->focusPolicy() == Qt::NoFocus) return;
  box->setFocusPolicy(box->isReadOnly() ? Qt::ClickFocus : Qt::StrongFocus);
}

}  // namespace platform
