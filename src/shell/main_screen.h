// The main screen (Form1): data mode and slot from eight tick boxes, an optional typed file
// number, the program's title lines and buttons. Its OK (a kChoose button) reads the choice
// (see data_choice.h) and shows the entry screen; a refused file number is said in a
// message and the screen stays.
#pragma once

#include <QCheckBox>
#include <QLineEdit>

#include "platform/control_array.h"
#include "shell/shell_screen.h"

namespace shell {

class MainScreen : public ShellScreen {
  Q_OBJECT
 public:
  MainScreen(ShellProgram& program, const QString& name, const MainScreenSpec& spec);

  // Check1..Check8.
  QCheckBox* check(int k) const;
  // The typed file number box; nullptr when the screen has none.
  QLineEdit* typedBox() const { return typed_; }

  // Reads mode and slot and goes on to `entryScreen`; false (and a message that names the
  // button `caption` to press again) when refused.
  bool choose(const QString& entryScreen, const QString& caption = QStringLiteral("确定"));

  void runButton(const ButtonSpec& button) override;

 protected:
  void buildOwn() override;

 private:
  const MainScreenSpec& spec_;
  std::vector<QCheckBox*> checks_;
  QLineEdit* typed_ = nullptr;
};

}  // namespace shell
