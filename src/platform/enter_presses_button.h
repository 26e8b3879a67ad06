// Return and Enter press the focused push button, as Space does. The suite's buttons stand on
// plain windows, not dialogs, and are not auto-default (an auto-default button is drawn with a
// default frame inside its fixed size, which narrows its caption), so Qt by itself leaves these
// keys unused on them.
#pragma once

#include <QKeyEvent>
#include <QPushButton>

namespace platform {

// Whether `key` is Return or Enter (main or keypad key) with no Ctrl, Alt, Shift or Meta: the
// key that presses a focused button and moves the cursor on from a text box.
bool IsEnterKey(const QKeyEvent& key);

// From now on Return or Enter (main or keypad key, no Ctrl, Alt, Shift or Meta) pressed while
// `button` has the keyboard clicks it once, so its clicked signal and handlers run as for a
// mouse click. A held key's repeats do nothing, and a disabled button is left unpressed.
void PressOnEnter(QPushButton* button);

}  // namespace platform
