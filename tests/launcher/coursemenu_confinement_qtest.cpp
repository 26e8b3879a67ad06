// The launcher's pointer confinement on a real X server with a window manager (the
// coursemenu_confinement_openbox test runs this under Xvfb and openbox): the pointer is held
// in the main screen's frame where the window manager put it, so a hand on the mouse reaches
// the buttons at the window's lower right but cannot leave the window; when the window is
// moved the barriers move with it; "恢复光标" lets the pointer go. Pointer moves are relative
// device motion (XTest), which the barriers act on. Offscreen every case is skipped.
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <memory>

#include "launcher/coursemenu/coursemenu_forms.h"
#include "launcher/coursemenu/coursemenu_names.h"
#include "launcher/coursemenu/extras_services.h"
#include "platform/cursor_service.h"
#include "platform/media_player.h"
#include "platform/pointer_confinement.h"
#include "platform/program.h"
#include "platform/program_starter.h"
#include "platform/url_opener.h"
#include "support/event_wait.h"
#include "support/qtest_registry.h"
#include "support/xtest_pointer.h"

namespace {

// The frame of the window on the screen, once the window manager has framed it.
bool Framed(QWidget* window) {
  return window->isVisible() && window->frameGeometry() != window->geometry();
}

}  // namespace

class CoursemenuConfinementTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs an X server");
    if (!xtest_.load()) QSKIP("XTest is not installed");
    confinement_ = platform::MakePointerConfinement();
    if (!confinement_->available()) QSKIP("the X server has no pointer barriers");
    services_ = std::make_unique<coursemenu::ExtrasServices>(
        coursemenu::ExtrasServices{cursor_, *confinement_, media_, opener_, clock_});
    program_ = std::make_unique<platform::Program>(QStringLiteral("COURSEMENU"), dir_.path());
    program_->setExitHandler([] {});
    coursemenu::AddCoursemenuForms(*program_, starter_, {}, services_.get());
    program_->show(coursemenu::kForm1);
    form_ = program_->existingForm(coursemenu::kForm1);
    QVERIFY(form_);
    QTRY_VERIFY_WITH_TIMEOUT(Framed(form_), support::kEventWaitMs);
    // The window manager places the window away from the screen's corner, and leaves it there
    // (on a loaded machine a late placement would move the barriers under the test).
    QTRY_VERIFY_WITH_TIMEOUT(form_->frameGeometry().topLeft() != QPoint(0, 0),
                             support::kEventWaitMs);
    QRect placed;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
          const QRect now = form_->frameGeometry();
          const bool settled = now == placed;
          placed = now;
          QTest::qWait(150);
          return settled;
        }(),
        support::kEventWaitMs);
  }

  void cleanup() {
    program_.reset();
    services_.reset();
    confinement_.reset();
  }

  void pointerReachesTheLowerRightButtonsButNotBeyond() {
    const QRect frame = form_->frameGeometry();
    QTRY_VERIFY_WITH_TIMEOUT(confinement_->isConfined(), support::kEventWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(frame.contains(QCursor::pos()), support::kEventWaitMs);
    // From the window's middle to the buttons at its lower right, by hand.
    for (const char* name :
         {coursemenu::kRestoreCursorButton, coursemenu::kWishesButton, coursemenu::kMusic2Button}) {
      auto* button = form_->findChild<QPushButton*>(QString::fromLatin1(name));
      QVERIFY(button);
      moveTo(frame.center());
      const QPoint target = button->mapToGlobal(button->rect().center());
      moveTo(target);
      QCOMPARE(QCursor::pos(), target);
      QTRY_COMPARE_WITH_TIMEOUT(QApplication::widgetAt(target), static_cast<QWidget*>(button),
                                support::kEventWaitMs);
    }
    // Past the window's edges the pointer stops at the frame, where the window manager has it
    // now (a loaded machine may place the window late; the barriers follow it).
    xtest_.move(2000, 2000);
    QTRY_COMPARE_WITH_TIMEOUT(QCursor::pos(), form_->frameGeometry().bottomRight(),
                              support::kEventWaitMs);
    xtest_.move(-3000, -3000);
    QTRY_COMPARE_WITH_TIMEOUT(QCursor::pos(), form_->frameGeometry().topLeft(),
                              support::kEventWaitMs);
  }

  void barriersFollowTheMovedWindow() {
    QTRY_VERIFY_WITH_TIMEOUT(confinement_->isConfined(), support::kEventWaitMs);
    const QRect before = form_->frameGeometry();
    // Moved from outside, as a user drags it by its title bar.
    const QPoint to = before.topLeft() + QPoint(-120, 150);
    QVERIFY(QProcess::execute(QStringLiteral("xdotool"),
                              {QStringLiteral("windowmove"), QString::number(form_->winId()),
                               QString::number(to.x()), QString::number(to.y())}) == 0);
    QTRY_VERIFY_WITH_TIMEOUT(form_->frameGeometry().topLeft() != before.topLeft(),
                             support::kEventWaitMs);
    const QRect after = form_->frameGeometry();
    xtest_.move(3000, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(QCursor::pos(), after.bottomRight(), support::kEventWaitMs);
    xtest_.move(-3000, -3000);
    QTRY_COMPARE_WITH_TIMEOUT(QCursor::pos(), after.topLeft(), support::kEventWaitMs);
  }

  void restoreCursorLetsThePointerGo() {
    QTRY_VERIFY_WITH_TIMEOUT(confinement_->isConfined(), support::kEventWaitMs);
    auto* restore =
        form_->findChild<QPushButton*>(QString::fromLatin1(coursemenu::kRestoreCursorButton));
    QVERIFY(restore);
    restore->click();
    QVERIFY(!confinement_->isConfined());
    const QRect frame = form_->frameGeometry();
    moveTo(frame.center());
    xtest_.move(-3000, -3000);
    QTRY_VERIFY_WITH_TIMEOUT(!frame.contains(QCursor::pos()), support::kEventWaitMs);
    // A later move of the window confines nothing again.
    form_->move(form_->pos() + QPoint(40, 40));
    QTest::qWait(200);
    QVERIFY(!confinement_->isConfined());
  }

 private:
  // Moves the pointer by hand to `target` (relative steps, then the rest).
  void moveTo(QPoint target) {
    for (int i = 0; i < 3 && QCursor::pos() != target; ++i) {
      const QPoint d = target - QCursor::pos();
      xtest_.move(d.x(), d.y());
      QCoreApplication::processEvents();
    }
  }

  QTemporaryDir dir_;
  xtesttest::XTestPointer xtest_;
  std::unique_ptr<platform::PointerConfinement> confinement_;
  platform::RecordingCursorService cursor_;
  platform::FakeMediaService media_;
  platform::RecordingUrlOpener opener_;
  coursemenu::FakeRotationClock clock_;
  std::unique_ptr<coursemenu::ExtrasServices> services_;
  std::unique_ptr<platform::Program> program_;
  platform::RecordingStarter starter_;
  platform::Form* form_ = nullptr;
};

ORC_QTEST_REGISTER(CoursemenuConfinementTest)
#include "coursemenu_confinement_qtest.moc"
