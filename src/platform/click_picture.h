// A picture control that clicks like a button: a left-button press and release on it.
// Other buttons and the keyboard do not click it.
#pragma once

#include <QLabel>

namespace platform {

class ClickPicture : public QLabel {
  Q_OBJECT
 public:
  explicit ClickPicture(QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

}  // namespace platform
