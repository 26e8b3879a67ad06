// What a student sees of a form's widgets: which widgets are one control to the student (a
// box, a button, a list: the widgets Qt builds inside it are not controls of their own), and
// the part of a widget that its parents leave in view. The placing of a refusal's note and
// the screen checks that judge it read a screen with these same rules.
#pragma once

#include <QRect>
#include <QWidget>
#include <optional>
#include <vector>

namespace platform {

// A control a student uses as one thing, whatever widgets it is made of.
bool IsWholeControl(const QWidget* w);

// What a student sees of a report's view (a ReportView: a results screen's report, a list
// run's totals laid under the screen's controls, a demonstration's drawing), in the
// coordinates of `area`: the places its report draws on, as the view shows them now, and its
// scroll bars where shown; the blank rest of it hides nothing. nullopt for any other widget.
std::optional<std::vector<QRect>> ReportPlaces(const QWidget* w, const QWidget* area);

// Whether `w` is part of a control that stands on `area` (the form's own scroll area, which
// holds the form's content, is none).
bool InsideControl(const QWidget* w, const QWidget* area);

// Whether `w` has a child widget that is shown (a panel that only holds other controls).
bool HasShownChild(const QWidget* w);

// `r`, a rectangle of `w`, in the coordinates of `area` (an ancestor of `w`), cut to the
// widgets that hold `w` and to `area` itself.
QRect SeenPart(const QWidget* w, const QRect& r, const QWidget* area);

}  // namespace platform
