// Work that waits until a window has been painted once: a program shows its first screen
// before it starts what the user does not need yet (a spreadsheet application, say).
#pragma once

#include <QWidget>
#include <functional>

namespace platform {

// Runs `then` once, from the event loop, right after the first paint of `window`'s top-level
// window once it is shown (a window already shown: its next exposure). Never runs when the
// window is destroyed first.
void AfterFirstPaint(QWidget* window, std::function<void()> then);

}  // namespace platform
