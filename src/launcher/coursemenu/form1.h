// COURSEMENU's main screen: three blocks of launch buttons, the banner with "软件说明" and
// "退出", the date line and the information labels. A launch button starts its program file
// from the launcher's folder, with no argument, and waits for nothing; a file that cannot
// be started gets a message naming it, and the screen stays as it was.
//
// Closing the window through its frame is "退出" (the platform's form does that).
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <memory>

#include "launcher/launch_table.h"
#include "platform/form.h"
#include "platform/program_starter.h"

class QLineEdit;

namespace coursemenu {

class Form1Extras;
struct ExtrasServices;

using Today = std::function<QDate()>;

class Form1 : public platform::Form {
  Q_OBJECT
 public:
  // `today` gives the date for the date line (the system date when empty); `extras`, when
  // given, wires the cursor, music, web-page and install extras (form1_extras.h).
  Form1(platform::Program& program, platform::ProgramStarter& starter, Today today = {},
        const ExtrasServices* extras = nullptr);
  ~Form1() override;

  // The launcher's folder followed by "/", set at the first showing.
  const QString& launchPrefix() const { return launchPrefix_; }

  // Starts `button`'s program file; on failure tells the user which program it was.
  void launch(const launcher::LaunchButton& button);

 protected:
  void load() override;

 private:
  void buildFrame();
  void buildBanner();
  void buildHeadings();
  void buildLaunchButtons();
  void buildLowerArea();
  void buildExtrasControls();
  QPushButton* addWrapButton(const QString& name, const QString& caption, double left, double top,
                             double width, double height);

  platform::ProgramStarter& starter_;
  Today today_;
  QString launchPrefix_;
  QLineEdit* dateLine_ = nullptr;
  std::unique_ptr<Form1Extras> extras_;
};

// The message shown when a launch fails.
QString LaunchFailureText(const QString& file, const QString& path,
                          const platform::StartResult& result);

}  // namespace coursemenu
