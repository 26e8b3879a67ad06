/*
 * Draws each picture lazily through draw_: on its first show at the control's size, then again on
 * any resize that changes that size.
 */
#include "platform/drawn_picture.h"

#include "platform/twips.h"

namespace platform {

DrawnPicture* AddPicture(QWidget* parent, const QString& name, double left, double top,
                         double width, double height, const std::function<QPixmap(QSize)>& draw) {
  auto* label = new DrawnPicture(parent, draw);
  label->setObjectName(name);
  label->setGeometry(TwipsRect(left, top, width, height));
  return label;
}

void DrawnPicture::showEvent(QShowEvent* event) {
  if (!drawn_) {
    setPixmap(draw_(size()));
    drawn_ = true;
  }
  QLabel::showEvent(event);
}

void DrawnPicture::resizeEvent(QResizeEvent* event) {
  // Before the first show, resizes are ignored, since the show draws at whatever size is current
  // then.
  if (drawn_ && pixmap().deviceIndependentSize().toSize() != size()) setPixmap(draw_(size()));
  QLabel::resizeEvent(event);
}

}  // namespace platform
