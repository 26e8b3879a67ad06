// A picture drawn for one designed size and fitted to the size it is shown at: the painter is
// scaled by one factor for both directions and the drawing centred, so its lines and texts
// shrink together with the form it stands on (form_scale.h).
#pragma once

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QSizeF>
#include <QString>

#include "platform/formula_picture.h"

namespace platform {

class ScaledDrawing {
 public:
  // A picture of `size` pixels on `paper`, with a painter for a drawing of `designed` pixels.
  ScaledDrawing(QSize size, QSizeF designed, QColor paper = kPicturePaper);

  QPainter& painter() { return painter_; }

  // A box with rounded corners in `fill`, its edge in the drawing's ink, `text` centred in it
  // in the Song face of `points`.
  void labelledBox(const QRectF& box, const QString& text, const QColor& fill, double points);
  // A title in bold along the top of the drawing, from the left.
  void title(const QString& text);
  // `formula` in the designed box `box` by the formula drawer (subscripts, fractions), drawn at
  // the picture's own pixels so it stays sharp, on the drawing's paper (the box covers what
  // was drawn there); `style.points` is the designed size.
  void formula(const QRectF& box, const Formula& formula, FormulaStyle style);

  // The picture, with a thin frame round its edge; the painter is done.
  QPixmap finish();

 private:
  QPixmap picture_;
  QColor paper_;
  QSizeF designed_;
  QPainter painter_;
  double factor_ = 1;  // picture pixels to a designed pixel
};

}  // namespace platform
