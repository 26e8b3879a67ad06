// The extras of COURSEMENU's main screen under the offscreen platform, with recording fakes
// for the cursor, the pointer confinement, the media players, the URL opener and Timer1's
// clock: the start-up order, the title-picture rotation (also behind a help screen), cursor
// restore and exit, the web-page button and link picture (said in a message without a
// browser), both players at once, music said without audio, and install buttons that write
// nothing. The real animated cursor runs on the shipped "箭头.ani", and the shipped music
// decodes through GStreamer.
// Set ORC_SCREENSHOT_DIR to also save the main screen with its title picture.
#if __has_include(<QAudioDecoder>)
#include <QAudioDecoder>
#define ORC_HAVE_AUDIO_DECODER 1
#endif
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "launcher/coursemenu/coursemenu_forms.h"
#include "launcher/coursemenu/coursemenu_names.h"
#include "launcher/coursemenu/extras_services.h"
#include "launcher/coursemenu/form1_extras.h"
#include "launcher/coursemenu/player_bar.h"
#include "launcher/coursemenu/title_pictures.h"
#include "launcher/launch_table.h"
#include "platform/click_picture.h"
#include "platform/messages.h"
#include "platform/program.h"
#include "platform/program_starter.h"
#include "support/bad_files.h"
#include "support/event_wait.h"
#include "support/form_layout_check.h"
#include "support/qtest_registry.h"

namespace {

using platform::CursorHandle;

class RecordingMessages : public platform::MessageService {
 public:
  explicit RecordingMessages(QStringList* texts) : texts_(texts) {}
  void warn(QWidget*, const QString& text) override { texts_->push_back(text); }

 private:
  QStringList* texts_;
};

// Confinement that also notes how far the cursor's start-up had gone when it came.
class OrderedConfinement : public platform::RecordingPointerConfinement {
 public:
  explicit OrderedConfinement(const platform::RecordingCursorService& cursor) : cursor_(cursor) {}
  bool confine(const QRect& rect) override {
    cursorSetsBefore = cursor_.setCalls.size();
    return RecordingPointerConfinement::confine(rect);
  }
  size_t cursorSetsBefore = 0;

 private:
  const platform::RecordingCursorService& cursor_;
};

QString Shipped(const char* file) {
  return QString::fromUtf8(ORC_PROGRAM_DIR) + QLatin1Char('/') + QString::fromUtf8(file);
}

QStringList FilesUnder(const QString& folder) {
  QStringList files;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) files << it.next();
  files.sort();
  return files;
}

}  // namespace

class CoursemenuExtrasTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void startUpRunsInItsOrder();
  void titlePictureRotatesEveryTick();
  void rotationGoesOnBehindTheHelpScreen();
  void restoreTwiceThenExitRestoresEachTimeAndFreesOnce();
  void closeBoxUndoesTheCursorChanges();
  void unreadableCursorLeavesTheOrdinaryOne();
  void linkPictureHasNoTooltipBeforeItsFirstClick();
  void wishesOpenOnAnyMouseButtonButNotTheKeyboard();
  void bothPlayersPlayAtOnce();
  void withoutAudioMusicButtonsSaySo();
  void withoutTheMediaModuleMusicButtonsNameIt();
  void aPieceThatIsNoFileIsSaid_data();
  void aPieceThatIsNoFileIsSaid();
  void withoutABrowserThePagesSaySo();
  void installButtonsWriteNothingOutsideTheProgramFolder();
  void realAnimatedCursorStepsOnEveryScreenAndGoes();
  void damagedCursorFileLeavesTheOrdinaryCursor();
  void shippedMusicDecodes_data();
  void shippedMusicDecodes();
  void confinementFollowsTheWindow();
  void everyScreenFitsAndReadsCleanly();
  void screenshots();

 private:
  // Makes the launcher with the fakes (or `cursor` in place of the fake cursor, `media` in
  // place of the fake media service) and shows its main screen.
  void start(platform::CursorService* cursor = nullptr, platform::MediaService* media = nullptr);
  platform::Form* form1() { return program_->existingForm(coursemenu::kForm1); }
  template <typename T = QWidget>
  T* control(const char* name) {
    T* found = form1()->findChild<T*>(QString::fromUtf8(name));
    if (!found) qFatal("no control %s", name);
    return found;
  }
  QImage shown(const char* name) { return control<QLabel>(name)->pixmap().toImage(); }
  QString fileUrl(const char* file) {
    return QUrl::fromLocalFile(dir_->filePath(QString::fromUtf8(file))).toString();
  }

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<platform::RecordingCursorService> cursor_;
  std::unique_ptr<OrderedConfinement> confinement_;
  std::unique_ptr<platform::FakeMediaService> media_;
  std::unique_ptr<platform::RecordingUrlOpener> opener_;
  std::unique_ptr<coursemenu::FakeRotationClock> clock_;
  std::unique_ptr<coursemenu::ExtrasServices> services_;
  std::unique_ptr<platform::Program> program_;
  platform::RecordingStarter starter_;
  QStringList messages_;
  int exits_ = 0;
  QImage pictureA_, pictureB_;
};

void CoursemenuExtrasTest::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  cursor_ = std::make_unique<platform::RecordingCursorService>();
  confinement_ = std::make_unique<OrderedConfinement>(*cursor_);
  media_ = std::make_unique<platform::FakeMediaService>();
  opener_ = std::make_unique<platform::RecordingUrlOpener>();
  clock_ = std::make_unique<coursemenu::FakeRotationClock>();
  messages_.clear();
  exits_ = 0;
}

void CoursemenuExtrasTest::start(platform::CursorService* cursor, platform::MediaService* media) {
  services_ = std::make_unique<coursemenu::ExtrasServices>(coursemenu::ExtrasServices{
      cursor ? *cursor : *cursor_, *confinement_, media ? *media : *media_, *opener_, *clock_});
  program_ = std::make_unique<platform::Program>(QStringLiteral("COURSEMENU"), dir_->path());
  program_->setMessageService(std::make_unique<RecordingMessages>(&messages_));
  program_->setExitHandler([this] { ++exits_; });
  coursemenu::AddCoursemenuForms(*program_, starter_, {}, services_.get());
  program_->show(coursemenu::kForm1);
  QCoreApplication::processEvents();  // the confinement waits for the window to be shown
  const QSize size = control<QLabel>(coursemenu::kTitlePicture)->size();
  pictureA_ = coursemenu::TitlePicture(coursemenu::TitleLetters::kSilver, size).toImage();
  pictureB_ = coursemenu::TitlePicture(coursemenu::TitleLetters::kPink, size).toImage();
}

void CoursemenuExtrasTest::cleanup() {
  program_.reset();
  services_.reset();
  dir_.reset();
}

void CoursemenuExtrasTest::startUpRunsInItsOrder() {
  start();
  // 4: the good-wishes address is the button's tooltip from the start.
  QCOMPARE(control(coursemenu::kWishesButton)->toolTip(), fileUrl(coursemenu::kWishesPage));
  // 5, 6: the animated cursor from the program folder becomes the class cursor.
  QCOMPARE(cursor_->loadedPaths,
           std::vector<QString>{dir_->filePath(QString::fromUtf8(coursemenu::kCursorFile))});
  QCOMPARE(cursor_->setCalls.size(), size_t(1));
  QCOMPARE(cursor_->setCalls[0], CursorHandle(100));
  // 7: then the pointer is confined to the window's rectangle.
  QCOMPARE(confinement_->confinements.size(), size_t(1));
  QCOMPARE(confinement_->confinements[0], form1()->frameGeometry());
  QCOMPARE(confinement_->cursorSetsBefore, size_t(1));
  // 8: Timer1 at five seconds.
  QVERIFY(clock_->started());
  QCOMPARE(clock_->interval, 5000);
  // Nothing plays, opens or starts by itself.
  QVERIFY(media_->players.empty());
  QVERIFY(opener_->opened.empty());
  QVERIFY(starter_.starts.empty());
  QVERIFY(!control<QLabel>(coursemenu::kInstallMessage)->isVisible());
}

void CoursemenuExtrasTest::titlePictureRotatesEveryTick() {
  start();
  QVERIFY(pictureA_ != pictureB_);
  const auto expect = [this](const QImage& i3, const QImage& i4, const QImage& i5) {
    QVERIFY(shown(coursemenu::kTitlePicture) == i3);
    QVERIFY(shown(coursemenu::kTitlePictureB) == i4);
    QVERIFY(shown(coursemenu::kTitlePictureSpare) == i5);
  };
  // The covered pink picture is painted at the first turn, not at start-up.
  expect(pictureA_, QImage(), pictureA_);
  clock_->fire();
  expect(pictureB_, pictureA_, pictureA_);
  clock_->fire();
  expect(pictureA_, pictureB_, pictureB_);
  clock_->fire();
  expect(pictureB_, pictureA_, pictureA_);
  // Image3 lies on top of the other two.
  const QList<QObject*> order = control(coursemenu::kTitlePicture)->parentWidget()->children();
  QVERIFY(order.indexOf(control(coursemenu::kTitlePicture)) >
          order.indexOf(control(coursemenu::kTitlePictureB)));
}

void CoursemenuExtrasTest::rotationGoesOnBehindTheHelpScreen() {
  start();
  QTest::mouseClick(control<QPushButton>(coursemenu::kHelpButton), Qt::LeftButton);
  QVERIFY(!form1()->isVisible());
  clock_->fire();
  QVERIFY(shown(coursemenu::kTitlePicture) == pictureB_);
  clock_->fire();
  QVERIFY(shown(coursemenu::kTitlePicture) == pictureA_);
}

void CoursemenuExtrasTest::restoreTwiceThenExitRestoresEachTimeAndFreesOnce() {
  start();
  const CursorHandle animated = cursor_->setCalls[0];
  QPushButton* restore = control<QPushButton>(coursemenu::kRestoreCursorButton);
  QTest::mouseClick(restore, Qt::LeftButton);
  QVERIFY(!confinement_->isConfined());
  QCOMPARE(cursor_->current, platform::kOrdinaryCursor);
  QCOMPARE(cursor_->destroyed, std::vector<CursorHandle>{animated});
  QTest::mouseClick(restore, Qt::LeftButton);
  QTest::mouseClick(control<QPushButton>(coursemenu::kExitButton), Qt::LeftButton);
  QCOMPARE(exits_, 1);
  // The previous cursor went back three times; the animated one was freed once.
  QCOMPARE(cursor_->setCalls,
           (std::vector<CursorHandle>{animated, platform::kOrdinaryCursor,
                                      platform::kOrdinaryCursor, platform::kOrdinaryCursor}));
  QCOMPARE(cursor_->destroyed, std::vector<CursorHandle>{animated});
  QVERIFY(cursor_->live.empty());
  QCOMPARE(confinement_->releases, 3);
  QVERIFY(!confinement_->isConfined());
  // Nothing confines the pointer again.
  QCoreApplication::processEvents();
  QCOMPARE(confinement_->confinements.size(), size_t(1));
}

void CoursemenuExtrasTest::closeBoxUndoesTheCursorChanges() {
  start();
  QVERIFY(confinement_->isConfined());
  form1()->close();  // the frame's close box
  QCOMPARE(exits_, 1);
  QVERIFY(!confinement_->isConfined());
  QCOMPARE(cursor_->current, platform::kOrdinaryCursor);
  QCOMPARE(cursor_->destroyed.size(), size_t(1));
}

void CoursemenuExtrasTest::unreadableCursorLeavesTheOrdinaryOne() {
  cursor_->failLoads = true;
  start();
  // The load is not tested: no cursor becomes the class cursor, the pointer keeps its shape.
  QCOMPARE(cursor_->setCalls, std::vector<CursorHandle>{platform::kNoCursor});
  QTest::mouseClick(control<QPushButton>(coursemenu::kRestoreCursorButton), Qt::LeftButton);
  QCOMPARE(cursor_->current, platform::kOrdinaryCursor);
  QVERIFY(cursor_->destroyed.empty());  // nothing to free
}

void CoursemenuExtrasTest::linkPictureHasNoTooltipBeforeItsFirstClick() {
  start();
  auto* link = control<platform::ClickPicture>(coursemenu::kLinkPicture);
  QVERIFY(link->toolTip().isEmpty());
  QTest::mouseClick(link, Qt::RightButton);  // no Click
  QVERIFY(link->toolTip().isEmpty());
  QVERIFY(opener_->opened.empty());
  QTest::mouseClick(link, Qt::LeftButton);
  QCOMPARE(link->toolTip(), fileUrl(coursemenu::kSuitePage));
  QCOMPARE(opener_->opened.size(), size_t(1));
  QCOMPARE(opener_->opened[0].toString(), fileUrl(coursemenu::kSuitePage));
  QVERIFY(opener_->opened[0].isLocalFile());
  QVERIFY(starter_.starts.empty());  // never through a command
}

void CoursemenuExtrasTest::wishesOpenOnAnyMouseButtonButNotTheKeyboard() {
  start();
  QPushButton* wishes = control<QPushButton>(coursemenu::kWishesButton);
  QTest::mousePress(wishes, Qt::RightButton);
  QTest::mouseRelease(wishes, Qt::RightButton);
  QCOMPARE(opener_->opened.size(), size_t(1));
  QCOMPARE(opener_->opened[0].toString(), fileUrl(coursemenu::kWishesPage));
  QTest::mousePress(wishes, Qt::LeftButton, Qt::ShiftModifier);
  QTest::mouseRelease(wishes, Qt::LeftButton, Qt::ShiftModifier);
  QTest::mousePress(wishes, Qt::MiddleButton);
  QTest::mouseRelease(wishes, Qt::MiddleButton);
  QCOMPARE(opener_->opened.size(), size_t(3));
  wishes->setFocus();
  QTest::keyClick(wishes, Qt::Key_Space);
  QTest::keyClick(wishes, Qt::Key_Return);
  QCOMPARE(opener_->opened.size(), size_t(3));
  QVERIFY(starter_.starts.empty());
}

void CoursemenuExtrasTest::bothPlayersPlayAtOnce() {
  start();
  QTest::mouseClick(control<QPushButton>(coursemenu::kMusic1Button), Qt::LeftButton);
  QTest::mouseClick(control<QPushButton>(coursemenu::kMusic2Button), Qt::LeftButton);
  QCOMPARE(media_->players.size(), size_t(2));
  platform::FakeMediaPlayer* first = media_->players[0];
  platform::FakeMediaPlayer* second = media_->players[1];
  QCOMPARE(first->url(), QUrl::fromLocalFile(dir_->filePath(QStringLiteral("春江花月夜.wma"))));
  QCOMPARE(second->url(), QUrl::fromLocalFile(dir_->filePath(QStringLiteral("仙女牧羊.wma"))));
  QCOMPARE(first->state(), platform::MediaPlayer::State::kPlaying);
  QCOMPARE(second->state(), platform::MediaPlayer::State::kPlaying);
  QCOMPARE(first->volume(), 50);
  // Each bar works its own player.
  auto* bar1 = control<coursemenu::PlayerBar>(coursemenu::kPlayer1);
  QTest::mouseClick(bar1->findChild<QPushButton*>(QStringLiteral("Pause")), Qt::LeftButton);
  QCOMPARE(first->state(), platform::MediaPlayer::State::kPaused);
  QCOMPARE(second->state(), platform::MediaPlayer::State::kPlaying);
  bar1->findChild<QSlider*>(QStringLiteral("Volume"))->setValue(80);
  QCOMPARE(first->volume(), 80);
  QCOMPARE(second->volume(), 50);
  // A further press sets the address anew and plays from the start.
  QTest::mouseClick(control<QPushButton>(coursemenu::kMusic1Button), Qt::LeftButton);
  QCOMPARE(media_->players.size(), size_t(2));
  QCOMPARE(first->urlSets, 2);
  QCOMPARE(first->state(), platform::MediaPlayer::State::kPlaying);
  // The players keep playing behind the help screen.
  QTest::mouseClick(control<QPushButton>(coursemenu::kHelpButton), Qt::LeftButton);
  QCOMPARE(second->state(), platform::MediaPlayer::State::kPlaying);
}

void CoursemenuExtrasTest::withoutAudioMusicButtonsSaySo() {
  media_->audio = false;
  start();
  QVERIFY(messages_.isEmpty());  // nothing is said before a music button is pressed
  QTest::mouseClick(control<QPushButton>(coursemenu::kMusic1Button), Qt::LeftButton);
  QTest::mouseClick(control<QPushButton>(coursemenu::kMusic2Button), Qt::LeftButton);
  QVERIFY(media_->players.empty());
  const QString noAudio = QStringLiteral("这台电脑没有声音输出设备，无法播放音乐。");
  QCOMPARE(messages_, QStringList({noAudio, noAudio}));
  auto* bar = control<coursemenu::PlayerBar>(coursemenu::kPlayer1);
  QVERIFY(bar->player() == nullptr);
  QVERIFY(!bar->findChild<QPushButton*>(QStringLiteral("Play"))->isEnabled());
  QVERIFY(bar->findChild<QLabel*>() && !bar->findChild<QLabel*>()->text().isEmpty());
}

// A folder, a pipe or a link to a device under a piece's name is said, and no player opens it
// (a pipe would hold the player's start, and the launcher with it). A large file is a piece the
// player reads as it plays.
void CoursemenuExtrasTest::aPieceThatIsNoFileIsSaid_data() {
  QTest::addColumn<int>("kind");
  for (const support::BadFile& bad : support::kBadFiles) QTest::newRow(bad.name) << int(bad.kind);
}

void CoursemenuExtrasTest::aPieceThatIsNoFileIsSaid() {
  QFETCH(int, kind);
  const QString piece = dir_->filePath(QString::fromUtf8(coursemenu::kMusic1File));
  QVERIFY(support::MakeBadFile(QFile::encodeName(piece).toStdString(), support::BadFileKind(kind)));
  start();
  QTest::mouseClick(control<QPushButton>(coursemenu::kMusic1Button), Qt::LeftButton);
  if (support::BadFileKind(kind) == support::BadFileKind::kHuge) {
    QVERIFY(messages_.isEmpty());
    QCOMPARE(media_->players.size(), size_t(1));
    QCOMPARE(media_->players[0]->url(), QUrl::fromLocalFile(piece));
  } else {
    QCOMPARE(messages_,
             QStringList{QStringLiteral("无法播放音乐：%1（这不是一个普通文件）").arg(piece)});
    QVERIFY(media_->players.empty());
  }
  QVERIFY(support::IsBadFile(QFile::encodeName(piece).toStdString(), support::BadFileKind(kind)));
}

// The real media service on a program folder without the media module: the music buttons
// name the missing module, and the launcher goes on.
void CoursemenuExtrasTest::withoutTheMediaModuleMusicButtonsNameIt() {
  platform::QtMediaService media({dir_->path()});
  start(nullptr, &media);
  QTest::mouseClick(control<QPushButton>(coursemenu::kMusic1Button), Qt::LeftButton);
  QCOMPARE(messages_.size(), 1);
  QVERIFY2(messages_[0].startsWith(QStringLiteral("无法播放音乐：")), qPrintable(messages_[0]));
  QVERIFY(messages_[0].contains(QLatin1String(platform::kMediaModule)));
  auto* bar = control<coursemenu::PlayerBar>(coursemenu::kPlayer1);
  QVERIFY(bar->player() == nullptr);
  QVERIFY(!bar->findChild<QPushButton*>(QStringLiteral("Play"))->isEnabled());
  program_.reset();  // the launcher ends before the service it was given
}

void CoursemenuExtrasTest::withoutABrowserThePagesSaySo() {
  opener_->result = false;
  start();
  QTest::mouseClick(control<platform::ClickPicture>(coursemenu::kLinkPicture), Qt::LeftButton);
  QPushButton* wishes = control<QPushButton>(coursemenu::kWishesButton);
  QTest::mousePress(wishes, Qt::LeftButton);
  QTest::mouseRelease(wishes, Qt::LeftButton);
  QCOMPARE(opener_->opened.size(), size_t(2));
  QCOMPARE(messages_.size(), 2);
  const QString files[] = {dir_->filePath(QString::fromUtf8(coursemenu::kSuitePage)),
                           dir_->filePath(QString::fromUtf8(coursemenu::kWishesPage))};
  for (int k = 0; k < 2; ++k) {
    QVERIFY2(messages_[k].contains(QStringLiteral("没有能打开这个网页的程序")),
             qPrintable(messages_[k]));
    QVERIFY2(messages_[k].contains(files[k]), qPrintable(messages_[k]));
  }
}

void CoursemenuExtrasTest::installButtonsWriteNothingOutsideTheProgramFolder() {
  start();
  QTemporaryDir elsewhere;
  const QString oldCurrent = QDir::currentPath();
  QVERIFY(QDir::setCurrent(elsewhere.path()));
  const QStringList before = FilesUnder(dir_->path());
  QTest::mouseClick(control<QPushButton>(coursemenu::kInstallWindowsButton), Qt::LeftButton);
  QTest::mouseClick(control<QPushButton>(coursemenu::kInstallWin2000Button), Qt::LeftButton);
  QDir::setCurrent(oldCurrent);
  QVERIFY(FilesUnder(elsewhere.path()).isEmpty());
  QCOMPARE(FilesUnder(dir_->path()), before);
  auto* message = control<QLabel>(coursemenu::kInstallMessage);
  QVERIFY(message->isVisible());
  QCOMPARE(message->text(), QStringLiteral("你的计算机系统无法置入COMDLG.OCX控件!"));
  QCOMPARE(message->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  QCOMPARE(message->pos(), QPoint(587, 60));  // (8800, 900) twips
  QVERIFY(messages_.isEmpty());
  // Afterwards the launch buttons still start their programs from the program folder.
  QTest::mouseClick(control<QPushButton>(launcher::LaunchControlFor("LINPROG0.EXE").data()),
                    Qt::LeftButton);
  QCOMPARE(starter_.starts.size(), size_t(1));
  QCOMPARE(starter_.starts[0].program, dir_->filePath(QStringLiteral("LINPROG0")));
}

void CoursemenuExtrasTest::realAnimatedCursorStepsOnEveryScreenAndGoes() {
  if (!QFile::exists(Shipped(coursemenu::kCursorFile))) QSKIP("the cursor file is not built");
  QVERIFY(QFile::copy(Shipped(coursemenu::kCursorFile),
                      dir_->filePath(QString::fromUtf8(coursemenu::kCursorFile))));
  platform::AnimatedCursorService real;
  start(&real);
  QCOMPARE(real.loadedCount(), 1);
  QVERIFY(QGuiApplication::overrideCursor() != nullptr);
  QCOMPARE(QGuiApplication::overrideCursor()->pixmap().size(), QSize(32, 32));
  QCOMPARE(real.currentStep(), 0);
  // The frames step on while the help screen is shown in place of the main screen.
  QTest::mouseClick(control<QPushButton>(coursemenu::kHelpButton), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(real.currentStep() >= 2, support::kEventWaitMs);
  QVERIFY(QGuiApplication::overrideCursor() != nullptr);
  program_->change(program_->existingForm(coursemenu::kForm2), coursemenu::kForm1);
  QTest::mouseClick(control<QPushButton>(coursemenu::kRestoreCursorButton), Qt::LeftButton);
  QVERIFY(QGuiApplication::overrideCursor() == nullptr);
  QCOMPARE(real.loadedCount(), 0);
  QCOMPARE(real.currentStep(), -1);
  program_.reset();  // before `real` goes
}

void CoursemenuExtrasTest::damagedCursorFileLeavesTheOrdinaryCursor() {
  QFile damaged(dir_->filePath(QString::fromUtf8(coursemenu::kCursorFile)));
  QVERIFY(damaged.open(QIODevice::WriteOnly));
  damaged.write("RIFF\x10\0\0\0ACONanih", 16);
  damaged.close();
  platform::AnimatedCursorService real;
  start(&real);
  QCOMPARE(real.loadedCount(), 0);
  QVERIFY(QGuiApplication::overrideCursor() == nullptr);
  QTest::mouseClick(control<QPushButton>(coursemenu::kRestoreCursorButton), Qt::LeftButton);
  QVERIFY(QGuiApplication::overrideCursor() == nullptr);
  program_.reset();
}

void CoursemenuExtrasTest::shippedMusicDecodes_data() {
  QTest::addColumn<QString>("file");
  QTest::newRow("first piece") << QString::fromUtf8(coursemenu::kMusic1File);
  QTest::newRow("second piece") << QString::fromUtf8(coursemenu::kMusic2File);
}

void CoursemenuExtrasTest::shippedMusicDecodes() {
  QFETCH(QString, file);
  const QString path = QString::fromUtf8(ORC_PROGRAM_DIR) + QLatin1Char('/') + file;
  if (!QFile::exists(path)) QSKIP("the music files are not built");
#ifndef ORC_HAVE_AUDIO_DECODER
  QSKIP("Qt Multimedia is not installed");
#else
  // The files are WAV whatever their names say; GStreamer finds that from their content.
  qputenv("QT_MEDIA_BACKEND", "gstreamer");
  QAudioDecoder decoder;
  qint64 frames = 0;
  bool failed = false;
  connect(&decoder, &QAudioDecoder::bufferReady, this,
          [&] { frames += decoder.read().frameCount(); });
  connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this,
          [&] { failed = true; });
  decoder.setSource(QUrl::fromLocalFile(path));
  decoder.start();
  // A minute of music is there within a few seconds of decoding.
  QTRY_VERIFY_WITH_TIMEOUT(failed || frames > 60 * 22050, support::kEventWaitMs);
  QVERIFY2(!failed, qPrintable(decoder.errorString()));
  decoder.stop();
#endif
}

void CoursemenuExtrasTest::confinementFollowsTheWindow() {
  start();
  QCOMPARE(confinement_->confinements.back(), form1()->frameGeometry());
  // The window manager puts the window elsewhere, or the user moves it: the barriers move.
  form1()->move(form1()->pos() + QPoint(37, 52));
  QCoreApplication::processEvents();
  QCOMPARE(confinement_->confinements.back(), form1()->frameGeometry());
  QVERIFY(confinement_->isConfined());
  const size_t before = confinement_->confinements.size();
  QVERIFY(before >= 2);
  // After "恢复光标" a move confines nothing.
  QTest::mouseClick(control<QPushButton>(coursemenu::kRestoreCursorButton), Qt::LeftButton);
  form1()->move(form1()->pos() + QPoint(10, 10));
  QCoreApplication::processEvents();
  QCOMPARE(confinement_->confinements.size(), before);
  QVERIFY(!confinement_->isConfined());
}

// Every screen fits 1280 x 800 and 1024 x 768 (scrolling where it is larger) with its
// buttons in reach, and its texts lie inside their controls without touching.
void CoursemenuExtrasTest::everyScreenFitsAndReadsCleanly() {
  start();
  const QStringList problems = layouttest::ProgramLayoutProblems(*program_);
  QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void CoursemenuExtrasTest::screenshots() {
  const QByteArray dirName = qgetenv("ORC_SCREENSHOT_DIR");
  if (dirName.isEmpty()) QSKIP("set ORC_SCREENSHOT_DIR to save the screens");
  start();
  QDir().mkpath(QString::fromLocal8Bit(dirName));
  const QDir out(QString::fromLocal8Bit(dirName));
  QTest::mouseClick(control<QPushButton>(coursemenu::kMusic1Button), Qt::LeftButton);
  QTest::mouseClick(control<QPushButton>(coursemenu::kInstallWindowsButton), Qt::LeftButton);
  QVERIFY(form1()->grab().save(out.filePath(QStringLiteral("COURSEMENU_Form1_extras_A.png"))));
  clock_->fire();
  QVERIFY(form1()->grab().save(out.filePath(QStringLiteral("COURSEMENU_Form1_extras_B.png"))));
}

ORC_QTEST_REGISTER(CoursemenuExtrasTest)
#include "coursemenu_extras_qtest.moc"
