// Scroll bars whose thumb stands out. The desktop style draws a scroll bar's thumb a shade
// lighter than its track, and on the suite's pale screens (a white results screen, a thumb
// drawn in the screen's own colour) the track is what a student sees as the thumb: the bar
// seems to run backwards (at the start of a report the "thumb" is at its end). Every scroll
// bar of a program is drawn with a plain track in the bar's button colour and a solid thumb
// that stands clearly apart from it, in the track's hue; the arrows are drawn by the desktop
// style as before.
#pragma once

#include <QColor>

namespace platform {

// Makes the application's style draw every scroll bar so; once is enough, later calls do
// nothing (every program calls it when it starts). Needs a QApplication.
void UseScrollBarsWithClearThumbs();

// The thumb's colour on a track of colour `track`: the same hue, darker on a pale track and
// lighter on a dark one, so the two stand 4:1 apart (a ratio of relative luminances).
QColor ThumbColour(const QColor& track);

}  // namespace platform
