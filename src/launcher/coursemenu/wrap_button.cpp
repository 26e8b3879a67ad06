#include "launcher/coursemenu/wrap_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

#include "platform/enter_presses_button.h"

namespace coursemenu {

WrapButton::WrapButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  setAutoDefault(false);
  platform::PressOnEnter(this);
}

void WrapButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();  // the frame and focus only; the caption is drawn wrapped below
  painter.drawControl(QStyle::CE_PushButton, option);
  painter.setFont(font());
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  const int shift = isDown() ? 1 : 0;
  // Side margins about as wide as a raised button border, so "线性规划" in a narrow
  // button breaks into two even lines; narrower where two characters would not fit.
  const int twoChars = 2 * painter.fontMetrics().horizontalAdvance(QChar(0x6C49));
  const int margin = std::clamp((width() - twoChars) / 2, 2, 5);
  painter.drawText(rect().adjusted(margin + shift, 1 + shift, -margin + shift, -1 + shift),
                   Qt::AlignCenter | Qt::TextWordWrap, text());
}

}  // namespace coursemenu
