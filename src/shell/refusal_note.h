// Where a refusal stands on its screen. A refusal names one box: the box is framed in red
// until its text is edited, and the note that says the refusal stands where it hides nothing
// a student reads or uses: beside the box (under it, over it, to its right or left) where the
// part of the screen in view has room there, else in the free room in view nearest the box,
// wrapped narrower where that helps. Places are in the coordinates of the form's content.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <initializer_list>
#include <optional>
#include <vector>

namespace shell {

// The places of what a student sees on `content` (a form's content widget) but the widgets of
// `except` and what lies inside them: boxes, buttons, tick boxes, lists, scroll bars and
// pictures by their rectangles, labels by the room their words (or picture) take, a report by
// what it draws (platform::ReportPlaces); each cut to the panels that show it and to the
// content.
std::vector<QRect> TakenPlaces(const QWidget* content,
                               std::initializer_list<const QWidget*> except);

// Where `note` (wrapped at a width of its own) can stand a few pixels off `box` and a few more
// off every place of `taken`, within `shown`, nearest `box`: the note is sized for it and its
// place returned; nullopt (the note's size as before) when `shown` has no free room that holds
// it.
std::optional<QPoint> FreePlaceNear(QLabel* note, const QRect& box, const QRect& shown,
                                    const std::vector<QRect>& taken);

// Frames `box` in the readable red until its text is edited; the frame is a child of the box
// (let go of by deleting it). Clicks and typing reach the box as before.
QWidget* MarkRefused(QLineEdit* box);

}  // namespace shell
