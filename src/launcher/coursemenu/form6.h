// The developer screen: who made the suite, as a list of lines beside three pictures.
// "返回" and the window frame's close lead to the main screen, not back to the help screen.
#pragma once

#include "platform/form.h"

namespace coursemenu {

class Form6 : public platform::Form {
  Q_OBJECT
 public:
  explicit Form6(platform::Program& program);

 protected:
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace coursemenu
