// The text boxes a user types into, and the order Return and Enter walk them in: a form's boxes
// that take typing, in Tab's order, never leading back up the screen.
#pragma once

#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <vector>

namespace platform {

// Whether a user can see `box` and type into it: shown, enabled, not read-only, taking the
// focus, and not beyond the edge of `area` (the form's content, or a scrolled part it is on).
bool TakesTyping(const QLineEdit* box, const QWidget* area);

// Puts the cursor in `box` with what it holds selected, as Tab does, so that what the user
// types replaces it.
void PutCursorIn(QLineEdit* box);

// Whether `next` stands further on than `from` in reading order on `content`: lower down, or to
// the right on the same row.
bool StandsFurtherOn(const QWidget* next, const QWidget* from, const QWidget* content);

// The first box after `from` in Tab's order (going round, as Tab does) that `takesTyping`
// holds for, when it stands further on than `from`; nullptr when there is none or it stands
// back up the screen.
QLineEdit* NextTypingBoxInTabOrder(QLineEdit* from, const QWidget* content,
                                   const std::function<bool(const QLineEdit*)>& takesTyping);

// Sorts `controls` as they are read on `content`: row by row from the top (a control whose top
// lies above the middle of a row's first control joins that row), left to right in a row.
void SortInReadingOrder(std::vector<QWidget*>& controls, const QWidget* content);

// A read-only box (a result, a figure shown) takes the cursor on a click, so that its text can
// be selected and copied, but is no Tab stop: Tab walks what the user fills in and the buttons.
// A box made editable again is a Tab stop again; a box that takes no focus at all is left so.
void KeepTabStopsOnTypingBoxes(QLineEdit* box);

}  // namespace platform
