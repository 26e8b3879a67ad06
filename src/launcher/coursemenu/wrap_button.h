// A push button whose caption wraps over its width, as the launcher's captions need: a
// caption wider than its button (" 层次  分析法" in a narrow button) breaks at blanks or
// between Chinese characters and shows on two lines. text() stays the exact caption.
#pragma once

#include <QPushButton>
#include <QString>

namespace coursemenu {

class WrapButton : public QPushButton {
  Q_OBJECT
 public:
  WrapButton(const QString& caption, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace coursemenu
