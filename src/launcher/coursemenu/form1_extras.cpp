#include "launcher/coursemenu/form1_extras.h"

#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <limits>

#include "core/file_io.h"
#include "launcher/coursemenu/coursemenu_names.h"
#include "launcher/coursemenu/player_bar.h"
#include "launcher/coursemenu/start_pictures.h"
#include "platform/program.h"
#include "platform/twips.h"

namespace coursemenu {
namespace {

// The good-wishes button opens its page on a press of any mouse button (its MouseDown);
// it has no Click, so Space and Enter do nothing.
class PressFilter : public QObject {
 public:
  PressFilter(QObject* parent, std::function<void()> onPress)
      : QObject(parent), onPress_(std::move(onPress)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) onPress_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> onPress_;
};

QPushButton* Button(platform::Form& form, const char* name) {
  return form.findChild<QPushButton*>(QString::fromLatin1(name));
}

}  // namespace

Form1Extras::Form1Extras(platform::Form& form, const ExtrasServices& services)
    : form_(form), services_(services), confinement_(services.confinement, &form) {
  buildControls();
  wireButtons();
  // Every way out of the launcher goes through the program's exit, which signals first.
  connect(&form_.program(), &platform::Program::ending, this, &Form1Extras::restoreCursor);
}

// The confinement releases the pointer when it goes: never left confined behind the launcher.
Form1Extras::~Form1Extras() = default;

void Form1Extras::buildControls() {
  // Image5 at the bottom, Image4 over it, Image3 on top: only Image3 is seen. The pink
  // picture is first seen at the first turn of the rotation, so it is painted then, not
  // while the launcher starts.
  const QRect place = TitlePlace();
  const QPixmap a = form_.storedPicture(TitleRecipe(TitleLetters::kSilver));
  const auto picture = [this](const char* name, const QRect& at, const QPixmap& pixmap) {
    auto* label = new QLabel(&form_);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(at);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setPixmap(pixmap);
    return label;
  };
  image5_ = picture(kTitlePictureSpare, place, a);
  image4_ = picture(kTitlePictureB, platform::TwipsRect(14400, 960, 9180, 10650), QPixmap());
  image3_ = picture(kTitlePicture, place, a);

  image6_ = new platform::ClickPicture(&form_);
  image6_->setObjectName(QString::fromLatin1(kLinkPicture));
  image6_->setGeometry(LinkPlace());
  image6_->setPixmap(form_.storedPicture(LinkRecipe()));

  // The player bars lie under their music buttons, which cover the bars' right ends.
  player1_ = new PlayerBar(services_.media, &form_);
  player1_->setObjectName(QString::fromLatin1(kPlayer1));
  player1_->setGeometry(platform::TwipsRect(120, 9720, 6735, 495));
  player2_ = new PlayerBar(services_.media, &form_);
  player2_->setObjectName(QString::fromLatin1(kPlayer2));
  player2_->setGeometry(platform::TwipsRect(120, 10200, 6735, 495));
  if (QPushButton* m1 = Button(form_, kMusic1Button)) player1_->stackUnder(m1);
  if (QPushButton* m2 = Button(form_, kMusic2Button)) player2_->stackUnder(m2);

  // The install buttons' message, printed in red at (8800, 900) when it is shown.
  installMessage_ = new QLabel(QStringLiteral("你的计算机系统无法置入COMDLG.OCX控件!"), &form_);
  installMessage_->setObjectName(QString::fromLatin1(kInstallMessage));
  installMessage_->setFont(form_.font());
  platform::Form::SetForeBgr(installMessage_, 0x0000FF);
  installMessage_->adjustSize();
  installMessage_->move(platform::Px(8800), platform::Px(900));
  installMessage_->hide();
}

void Form1Extras::wireButtons() {
  if (QPushButton* restore = Button(form_, kRestoreCursorButton)) {
    connect(restore, &QPushButton::clicked, this, &Form1Extras::restoreCursor);
  }
  if (QPushButton* music1 = Button(form_, kMusic1Button)) {
    connect(music1, &QPushButton::clicked, this, [this] { playMusic(player1_, kMusic1File); });
  }
  if (QPushButton* music2 = Button(form_, kMusic2Button)) {
    connect(music2, &QPushButton::clicked, this, [this] { playMusic(player2_, kMusic2File); });
  }
  if (QPushButton* wishes = Button(form_, kWishesButton)) {
    wishes->installEventFilter(new PressFilter(wishes, [this, wishes] {
      platform::OpenOrSay(services_.opener, form_.program().messages(), &form_,
                          QUrl(wishes->property("Tag").toString()), QStringLiteral("这个网页"));
    }));
  }
  connect(image6_, &platform::ClickPicture::clicked, this, &Form1Extras::openLinkPicture);
  for (const char* name : {kInstallWindowsButton, kInstallWin2000Button}) {
    if (QPushButton* install = Button(form_, name)) {
      connect(install, &QPushButton::clicked, this, &Form1Extras::showInstallMessage);
    }
  }
}

void Form1Extras::playMusic(PlayerBar* bar, const char* file) {
  const QString path = programFile(file);
  // The player reads a piece as it plays it, however long; but a folder, a pipe or a device
  // under the piece's name is none, and the player would wait on a pipe as it opens it, the
  // launcher with it. A missing piece is the player's to say ("无法播放" on its bar).
  const core::ReadableFile piece(QFile::encodeName(path).toStdString(),
                                 std::numeric_limits<off_t>::max());
  if (piece.refusal() == core::FileRefusal::kNotRegular) {
    form_.program().messages().warn(
        &form_, QStringLiteral("无法播放音乐：%1（%2）")
                    .arg(path, QString::fromUtf8(core::kNotARegularFile.data(),
                                                 qsizetype(core::kNotARegularFile.size()))));
    return;
  }
  if (!bar->setUrl(QUrl::fromLocalFile(path))) {
    form_.program().messages().warn(&form_, services_.media.noAudioText());
  }
}

QString Form1Extras::programFile(const char* file) const {
  return form_.program().folder() + QLatin1Char('/') + QString::fromUtf8(file);
}

QUrl Form1Extras::pageUrl(const char* file) const { return QUrl::fromLocalFile(programFile(file)); }

void Form1Extras::startUp() {
  // 4. The good-wishes address, shown as the button's tooltip.
  if (QPushButton* wishes = Button(form_, kWishesButton)) {
    const QString address = pageUrl(kWishesPage).toString();
    wishes->setProperty("Tag", address);
    wishes->setToolTip(address);
  }
  // 5, 6. Remember the screens' cursor, then put the animated one in its place. A missing
  // or damaged file gives no cursor, and the pointer keeps its ordinary shape.
  previousCursor_ = services_.cursor.classCursor();
  animatedCursor_ = services_.cursor.loadCursorFromFile(programFile(kCursorFile));
  services_.cursor.setClassCursor(animatedCursor_);
  // 7. Confine the pointer to the window's frame once the window is on the screen (Load runs
  // before the first showing); the barriers follow the window wherever it is put.
  QTimer::singleShot(0, this, &Form1Extras::confineToWindow);
  // 8. Timer1: the title picture changes every five seconds from now on.
  services_.clock.start(kRotationMillis, [this] { rotatePictures(); });
}

void Form1Extras::confineToWindow() {
  if (restored_ || form_.program().isEnding()) return;
  confinement_.start();
}

void Form1Extras::restoreCursor() {
  restored_ = true;
  confinement_.stop();
  services_.cursor.setClassCursor(previousCursor_);
  if (animatedCursor_ != platform::kNoCursor) {
    services_.cursor.destroyCursor(animatedCursor_);
    animatedCursor_ = platform::kNoCursor;  // nothing loads it again during the run
  }
}

void Form1Extras::rotatePictures() {
  if (image4_->pixmap().isNull()) {
    image4_->setPixmap(form_.storedPicture(TitleRecipe(TitleLetters::kPink)));
  }
  image5_->setPixmap(image3_->pixmap());
  image3_->setPixmap(image4_->pixmap());
  image4_->setPixmap(image5_->pixmap());
}

void Form1Extras::openLinkPicture() {
  // The address and its tooltip are set by the click, so there is no tooltip before it.
  const QString address = pageUrl(kSuitePage).toString();
  image6_->setProperty("Tag", address);
  image6_->setToolTip(address);
  platform::OpenOrSay(services_.opener, form_.program().messages(), &form_, QUrl(address),
                      QStringLiteral("这个网页"));
}

void Form1Extras::showInstallMessage() {
  installMessage_->show();
  installMessage_->raise();
}

}  // namespace coursemenu
