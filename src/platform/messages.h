// Message boxes behind a small interface, so screen tests record what a program says
// instead of blocking on a modal dialog.
#pragma once

#include <QString>
#include <QWidget>

namespace platform {

class MessageService {
 public:
  virtual ~MessageService() = default;
  // A warning that the user acknowledges; the caller goes on afterwards.
  virtual void warn(QWidget* parent, const QString& text) = 0;
};

// The real one: a modal QMessageBox titled with the program's name.
class BoxMessageService : public MessageService {
 public:
  explicit BoxMessageService(QString title) : title_(std::move(title)) {}
  void warn(QWidget* parent, const QString& text) override;

 private:
  QString title_;
};

}  // namespace platform
