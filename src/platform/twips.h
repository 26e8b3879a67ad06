// Geometry in twips, the unit every screen is laid out in: 1440 twips to the inch and,
// at 96 dots per inch, 15 twips to a pixel. Every position and size a screen declares is
// in twips; these helpers are the one place that turns them into pixels.
#pragma once

#include <QRect>
#include <QSize>
#include <cmath>

namespace platform {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr double kTwipsPerInch = 1440.0;

// Twips to whole pixels, to the nearest pixel.
inline int Px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline double TwipsFromPx(double pixels) { return pixels * kTwipsPerPixel; }

inline QRect TwipsRect(double left, double top, double width, double height) {
  return QRect(Px(left), Px(top), Px(width), Px(height));
}
inline QSize TwipsSize(double width, double height) { return QSize(Px(width), Px(height)); }

}  // namespace platform
