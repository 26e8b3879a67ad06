// A line on a form as a control of its own, named like any control ("Line2"): a screen lays
// it over a picture or between labels (the diagonal of a table's corner cell). The control
// covers the line's bounding box, lets the mouse through and draws the line from one corner
// of that box to the other, so it takes the form's scale like every control.
#pragma once

#include <QColor>
#include <QLineF>
#include <QString>
#include <QWidget>

namespace platform {

class LineControl : public QWidget {
 public:
  // `falling`: from the top left down to the bottom right; otherwise from the bottom left up
  // to the top right. A level or upright line is either.
  LineControl(QWidget* parent, bool falling, QColor colour);

  // The line as drawn, in the parent's pixels, through the middle of its end pixels.
  QLineF line() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool falling_;
  QColor colour_;
};

// A line from (x1, y1) to (x2, y2), in twips, on `parent`, in the colour &HBBGGRR `bgr`.
LineControl* AddLine(QWidget* parent, const QString& name, double x1, double y1, double x2,
                     double y2, long long bgr = 0);

}  // namespace platform
