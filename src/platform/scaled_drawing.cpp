/*
 * Fills a pixmap with the paper colour and sets up a painter that is scaled and centred once, so
 * callers draw in designed pixels. Boxes and titles go through that transform, while formulas are
 * drawn outside it at the picture's real pixels. finish() must come last, because it ends the
 * painter.
 */
#include "platform/scaled_drawing.h"

#include <algorithm>

#include "platform/fonts.h"

namespace platform {

ScaledDrawing::ScaledDrawing(QSize size, QSizeF designed, QColor paper)
    : picture_(size), paper_(paper), designed_(designed) {
  picture_.fill(paper);
  painter_.begin(&picture_);
  painter_.setRenderHint(QPainter::Antialiasing);
  painter_.setRenderHint(QPainter::TextAntialiasing);
  // The smaller ratio makes the whole design fit. For a 300x200 picture of a 200x100 design, the
  // factor is min(1.5, 2) = 1.5, and the translate below centres it at (0, 25).
  factor_ = std::min(size.width() / designed.width(), size.height() / designed.height());
  painter_.translate((size.width() - designed.width() * factor_) / 2,
                     (size.height() - designed.height() * factor_) / 2);
  painter_.scale(factor_, factor_);
}

void ScaledDrawing::labelledBox(const QRectF& box, const QString& text, const QColor& fill,
                                double points) {
  painter_.setPen(QPen(kPictureInk, 1));
  painter_.setBrush(fill);
  painter_.drawRoundedRect(box, 3, 3);
  painter_.setPen(Qt::black);
  painter_.setFont(FontFor(kSong, points));
  painter_.drawText(box, Qt::AlignCenter, text);
}

void ScaledDrawing::title(const QString& text) {
  painter_.setPen(kPictureInk);
  painter_.setFont(FontFor(kSong, 8, true));
  painter_.drawText(QRectF(4, 2, designed_.width() - 8, 14), Qt::AlignLeft | Qt::AlignVCenter,
                    text);
}

void ScaledDrawing::formula(const QRectF& box, const Formula& formula, FormulaStyle style) {
  // This is the designed box in picture pixels, rounded out to whole pixels for the pixmap.
  const QRect place = painter_.transform().mapRect(box).toAlignedRect();
  // The designed point size is scaled by the same factor, so the formula matches the scaled
  // drawing around it.
  style.points *= factor_;
  style.paper = paper_;
  painter_.save();
  // The pixmap already has the picture's pixel size, so it must not be scaled a second time.
  painter_.resetTransform();
  painter_.drawPixmap(place.topLeft(), DrawFormula(formula, place.size(), style));
  painter_.restore();
}

QPixmap ScaledDrawing::finish() {
  painter_.resetTransform();
  painter_.setPen(QPen(kPictureFrame, 1));
  painter_.setBrush(Qt::NoBrush);
  // The frame is drawn in picture pixels after the reset. The 0.5 offset puts the one-pixel pen on
  // pixel centres, inside the edge.
  painter_.drawRect(QRectF(0.5, 0.5, picture_.width() - 1, picture_.height() - 1));
  painter_.end();
  return picture_;
}

}  // namespace platform
