/*
 * Shows a modal warning, asking title_ for the title at each call.
 */
#include "platform/messages.h"

#include <QMessageBox>

namespace platform {

void BoxMessageService::warn(QWidget* parent, const QString& text) {
  QMessageBox::warning(parent, title_(), text);
}

}  // namespace platform
