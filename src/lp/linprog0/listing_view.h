// Pieces of the teaching screens: a listing label that scrolls inside a fixed frame (a
// stretch of program text longer than its place), and showing or hiding a control by its
// name (a listing label together with its frame).
//
// A listing label keeps its name ("Label2"; array elements "Label3_0"); its frame is named
// after it with "Frame" added, and is what hides and shows.
#pragma once

#include <QLabel>
#include <QScrollArea>
#include <QString>

namespace lp::linprog0_ui {

// The font of the listings: a fixed-pitch face with Chinese characters where installed.
QFont ListingFont(double points = 9);

// The frame of a listing label. The listing's font is chosen when the frame is first shown:
// fitting long program text at several sizes is kept out of a screen's start while the
// listing is hidden.
class ListingFrame : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void fitListing();
  bool fitted_ = false;
};

// A listing label of `text` (plain text, one source line per line) in a frame at a place in
// twips on `parent`.
QLabel* AddListing(QWidget* parent, const QString& name, const QString& text, double left,
                   double top, double width, double height);

// Shows or hides the control named `name` on `form`: a listing label's frame, or the control
// itself. False when there is no such control.
bool SetControlShown(QWidget* form, const QString& name, bool shown);

// Whether the control is shown on a visible form (its frame too, for a listing label).
bool IsControlShown(QWidget* form, const QString& name);

}  // namespace lp::linprog0_ui
