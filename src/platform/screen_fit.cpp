/*
 * Works out the screen's free area and derives from it either a form scale factor or a window size
 * for content. The free area comes from a test override if one is set; otherwise the offscreen
 * platform reports none, and other platforms use the window's screen or else the primary screen.
 */
#include "platform/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace platform {
namespace {

std::optional<QSize>& TestingSize() {
  // This value is shared by every call, and it holds until a test resets it to nullopt.
  static std::optional<QSize> size;
  return size;
}

}  // namespace

void SetAvailableScreenSizeForTesting(std::optional<QSize> size) { TestingSize() = size; }

std::optional<QSize> AvailableScreenSize(const QWidget* window) {
  if (TestingSize()) return TestingSize();
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) return std::nullopt;
  const QScreen* screen = window ? window->screen() : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return std::nullopt;
  return screen->availableGeometry().size();
}

double FitScale(QSize content, std::optional<QSize> available, QSize frame) {
  if (!available || content.isEmpty()) return 1;
  // The floor of 1 keeps the room positive when the frame is larger than the available space, so
  // the divisions below stay finite.
  const double roomW = std::max(1, available->width() - frame.width());
  const double roomH = std::max(1, available->height() - frame.height());
  // For 1000x800 content, a 1280x800 area and a 12x40 frame, the room is 1268x760, giving min(1,
  // 1.268, 0.95) = 0.95.
  const double factor = std::min({1.0, roomW / content.width(), roomH / content.height()});
  return std::max(kMinFormScale, factor);
}

QSize FittedWindowSize(QSize content, std::optional<QSize> available, QSize frame,
                       int scrollBarExtent) {
  // With no known limit, the window simply takes the content's size.
  if (!available) return content;
  const int roomW = std::max(1, available->width() - frame.width());
  const int roomH = std::max(1, available->height() - frame.height());
  bool horizontalBar = content.width() > roomW;
  bool verticalBar = content.height() > roomH;
  if (!horizontalBar && !verticalBar) return content;
  // One direction's scroll bar takes room from the other, which may then clip as well.
  if (verticalBar && content.width() + scrollBarExtent > roomW) horizontalBar = true;
  if (horizontalBar && content.height() + scrollBarExtent > roomH) verticalBar = true;
  // For 1000x900 content, 1268x760 room and 16-pixel bars, only a vertical bar is needed, so the
  // result is min(1016, 1268) x min(900, 760) = 1016x760.
  const int width = std::min(content.width() + (verticalBar ? scrollBarExtent : 0), roomW);
  const int height = std::min(content.height() + (horizontalBar ? scrollBarExtent : 0), roomH);
  return {width, height};
}

}  // namespace platform
