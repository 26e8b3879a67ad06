// Colours: literals are written &HBBGGRR (&HFF is red, &HC0E0FF is peach, RGB
// FFE0C0); screens and reports name them that way and turn them into QColor here. Also how
// far a text's colour stands out from what lies behind it, and the shade of a colour that
// reads there.
#pragma once

#include <QColor>
#include <QFont>
#include <array>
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

// A colour's channels in linear light (0 .. 1), and a colour from such channels (clamped).
std::array<double, 3> LinearRgb(const QColor& colour);
QColor FromLinearRgb(const std::array<double, 3>& rgb);
// `colour` in its own hue with every channel scaled by `k` in linear light (k < 1: darker).
QColor ScaledInLinearLight(const QColor& colour, double k);

// Relative luminance of a colour (0 black .. 1 white), as the Web Content Accessibility
// Guidelines measure it.
double RelativeLuminance(const QColor& colour);

// How much the lighter of two colours outshines the darker: 1 (the same) to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// The contrast text needs to be read: 4.5, or 3 for large text (18 points, or 14 points bold).
inline constexpr double kTextContrast = 4.5;
inline constexpr double kLargeTextContrast = 3.0;
bool IsLargeText(const QFont& font);
inline double LeastContrast(bool largeText) {
  return largeText ? kLargeTextContrast : kTextContrast;
}
inline double LeastContrast(const QFont& font) { return LeastContrast(IsLargeText(font)); }

// `ink` as text on `back` that stands out by `least`: `ink` itself where it does; otherwise
// `ink` darkened in its own hue (every channel scaled alike in linear light) to the lightest
// shade that does, and at least as far as plain red is to the readable red (FF0000 is drawn
// B00000), so a red reads alike on reports and screens. Black where no shade does (a dark
// background).
QColor ReadableInk(const QColor& ink, const QColor& back, double least);

}  // namespace platform
