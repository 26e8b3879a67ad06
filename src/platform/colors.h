// Colours: literals are written &HBBGGRR (&HFF is red, &HC0E0FF is peach, RGB
// FFE0C0); screens and reports name them that way and turn them into QColor here.
#pragma once

#include <QColor>
#include <cstdint>

#include "core/report.h"

namespace platform {

// A report colour (0xRRGGBB) as a QColor.
QColor ColorFromRgb(core::Rgb rgb);

// A &HBBGGRR literal as a QColor: ColorFromBgr(0xFF) is red.
QColor ColorFromBgr(uint32_t bgr);

}  // namespace platform
