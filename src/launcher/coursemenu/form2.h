// The help screen: what the suite consists of and how screen contents are saved and
// printed. "作者资料" leads to the developer screen, "返回" and the window frame's close back
// to the main screen.
#pragma once

#include "platform/form.h"

namespace coursemenu {

class Form2 : public platform::Form {
  Q_OBJECT
 public:
  explicit Form2(platform::Program& program);

 protected:
  void closeEvent(QCloseEvent* event) override;
};

// Closing a help screen through its frame goes back to the main screen, so the launcher is
// never left running without a visible window; while the program ends, the close is part
// of that.
void CloseToMainScreen(platform::Form& form, QCloseEvent* event);

}  // namespace coursemenu
