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

// The red of text a student must read on a screen (a refusal, a message line, a heading of
// ordinary size), RGB B00000: a red dark enough to stand out from the light screens it stands
// on (light green, grey, pale yellow, white) by 4.5:1 and more, where plain red (FF0000) does
// not. Large titles may keep plain red.
inline constexpr uint32_t kReadableRedBgr = 0x0000B0;
inline QColor ReadableRed() { return ColorFromBgr(kReadableRedBgr); }

// The magenta of notes on those screens, RGB A000A0 (plain C000C0 reaches 4.1:1 on light
// green, FF00FF 2.5:1).
inline constexpr uint32_t kReadableMagentaBgr = 0xA000A0;

}  // namespace platform
