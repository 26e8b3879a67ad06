// The extras of COURSEMENU's main screen: the animated cursor and the pointer confined to
// the window from the start-up until "恢复光标" or the exit; the title picture that changes
// colour every five seconds; two music buttons, each playing its piece once in its own
// player bar; the good-wishes button and the link picture that open the suite's two web
// pages (files in the program folder, opened with the desktop's browser); and the two
// control-install buttons, which here only print their red message, since this
// system has no system folder to copy a control into and nothing outside the program
// folder is ever written.
//
// Form1 makes one of these after its controls (it finds the buttons by name) and calls
// startUp() in its Load, after the launch prefix and the date line. The exit, by "退出" or
// by the window's close box, undoes the cursor changes first (the program's ending signal).
#pragma once

#include <QPixmap>
#include <QUrl>

#include "launcher/coursemenu/extras_services.h"
#include "platform/click_picture.h"
#include "platform/form.h"
#include "platform/pointer_confinement.h"

namespace coursemenu {

class PlayerBar;

// Files of the program folder that the extras use.
inline constexpr const char* kCursorFile = "箭头.ani";
inline constexpr const char* kMusic1File = "春江花月夜.wma";
inline constexpr const char* kMusic2File = "仙女牧羊.wma";
inline constexpr const char* kWishesPage = "wishes.html";
inline constexpr const char* kSuitePage = "suite.html";
// Object names of the extras' own controls on Form1.
inline constexpr const char* kTitlePictureB = "Image4";
inline constexpr const char* kTitlePictureSpare = "Image5";
inline constexpr const char* kPlayer1 = "WindowsMediaPlayer1";
inline constexpr const char* kPlayer2 = "WindowsMediaPlayer2";
inline constexpr const char* kInstallMessage = "InstallMessage";
inline constexpr int kRotationMillis = 5000;

class Form1Extras : public QObject {
  Q_OBJECT
 public:
  Form1Extras(platform::Form& form, const ExtrasServices& services);
  ~Form1Extras() override;

  // Start-up steps 4 to 8: the good-wishes address, the cursor, the confinement (to the
  // window's frame once it is on the screen, following the window when it is moved) and
  // the rotation timer.
  void startUp();
  // "恢复光标", also the first step of the exit.
  void restoreCursor();

 private:
  void buildControls();
  void wireButtons();
  void confineToWindow();
  void rotatePictures();
  void openLinkPicture();
  void showInstallMessage();
  // Plays the music file on its bar, or says that the machine has no audio output.
  void playMusic(PlayerBar* bar, const char* file);
  QUrl pageUrl(const char* file) const;
  QString programFile(const char* file) const;

  platform::Form& form_;
  ExtrasServices services_;
  platform::CursorHandle previousCursor_ = platform::kNoCursor;
  platform::CursorHandle animatedCursor_ = platform::kNoCursor;
  platform::WindowConfinement confinement_;
  bool restored_ = false;
  QLabel* image3_ = nullptr;
  QLabel* image4_ = nullptr;
  QLabel* image5_ = nullptr;
  platform::ClickPicture* image6_ = nullptr;
  PlayerBar* player1_ = nullptr;
  PlayerBar* player2_ = nullptr;
  QLabel* installMessage_ = nullptr;
};

}  // namespace coursemenu
