// Message boxes behind a small interface, so screen tests record what a program says
// instead of blocking on a modal dialog.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace platform {

class MessageService {
 public:
  virtual ~MessageService() = default;
  // A warning that the user acknowledges; the caller goes on afterwards.
  virtual void warn(QWidget* parent, const QString& text) = 0;
};

// The real one: a modal QMessageBox titled with what `title` gives when it opens (the
// program's Chinese title, which its main screen shows).
class BoxMessageService : public MessageService {
 public:
  explicit BoxMessageService(std::function<QString()> title) : title_(std::move(title)) {}
  void warn(QWidget* parent, const QString& text) override;

 private:
  std::function<QString()> title_;
};

}  // namespace platform
