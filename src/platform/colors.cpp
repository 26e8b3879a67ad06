#include "platform/colors.h"

namespace platform {

QColor ColorFromRgb(core::Rgb rgb) {
  return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

QColor ColorFromBgr(uint32_t bgr) { return ColorFromRgb(core::RgbFromBgr(bgr)); }

}  // namespace platform
