/*
 * Emits clicked for a left press followed by a left release inside the label.
 */
#include "platform/click_picture.h"

#include <QMouseEvent>

namespace platform {

ClickPicture::ClickPicture(QWidget* parent) : QLabel(parent) {}

void ClickPicture::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void ClickPicture::mouseReleaseEvent(QMouseEvent* event) {
  // A release outside the rectangle, or one after another button's press, gives no click.
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  if (click) emit clicked();
}

}  // namespace platform
