// Windows that fit the screen: a form larger than the screen's free area (the screen less
// panels and task bars) gets a window that fits, and its content scrolls inside it.
// Sizes are in pixels; the window manager's frame is counted, estimated until the window
// has been framed.
#pragma once

#include <QSize>
#include <optional>

class QWidget;

namespace platform {

// A frame of title bar and borders as window managers draw it, for a window not yet framed.
inline constexpr QSize kFrameEstimate{12, 40};

// The free area of the screen a window is on; nullopt when there is no limit (the offscreen
// platform of tests and screenshots has no real screen, unless a test sets one).
std::optional<QSize> AvailableScreenSize(const QWidget* window);

// Tests: pretend the free area is `size` (nullopt: back to the real screen).
void SetAvailableScreenSizeForTesting(std::optional<QSize> size);

// The smallest a form is drawn (form_scale.h): below it its texts are no longer readable, and a
// form that would need less keeps this factor and scrolls.
inline constexpr double kMinFormScale = 0.6;

// The factor that makes `content` with its frame fit `available`: 1 when it fits as it is (or
// there is no limit), never below kMinFormScale.
double FitScale(QSize content, std::optional<QSize> available, QSize frame);

// The client size of a window showing `content`: the content itself when it fits with its
// frame, otherwise as much of it as fits, with room for the scroll bar (`scrollBarExtent`)
// that the clipped direction brings.
QSize FittedWindowSize(QSize content, std::optional<QSize> available, QSize frame,
                       int scrollBarExtent);

}  // namespace platform
