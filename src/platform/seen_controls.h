// What a student sees of a form's widgets: which widgets are one control to the student (a
// box, a button, a list: the widgets Qt builds inside it are not controls of their own), and
// the part of a widget that its parents leave in view. The placing of a refusal's note and
// the screen checks that judge it read a screen with these same rules.
#pragma once

#include <QRect>
#include <QWidget>

namespace platform {

// A control a student uses as one thing, whatever widgets it is made of.
bool IsWholeControl(const QWidget* w);

class ReportCanvas;

// The canvas of a report laid under a form's controls, its report placed among them (a
// ReportView drawn smaller with its form: a list run's totals, a demonstration's drawing): no
// control of its own, a student sees what its report draws. nullptr for any other widget.
const ReportCanvas* BackdropCanvas(const QWidget* w);

// Whether `w` is part of a control that stands on `area` (the form's own scroll area, which
// holds the form's content, is none).
bool InsideControl(const QWidget* w, const QWidget* area);

// Whether `w` has a child widget that is shown (a panel that only holds other controls).
bool HasShownChild(const QWidget* w);

// `r`, a rectangle of `w`, in the coordinates of `area` (an ancestor of `w`), cut to the
// widgets that hold `w` and to `area` itself.
QRect SeenPart(const QWidget* w, const QRect& r, const QWidget* area);

}  // namespace platform
