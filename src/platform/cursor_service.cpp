/*
 * Keeps loaded animated cursors by handle and plays the current one as the application's override
 * cursor. showStep shows a step's frame and arms the single-shot timer, whose timeout moves on to
 * the next step and wraps at the end. dropOverride gives back Qt's own cursor and marks no step as
 * shown.
 */
#include "platform/cursor_service.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>

namespace platform {

AnimatedCursorService::AnimatedCursorService() {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] {
    const auto it = loaded_.find(current_);
    if (it == loaded_.end()) return;
    // With three steps, step 2 is followed by step 0; a handle no longer loaded stops the
    // stepping.
    showStep((step_ + 1) % static_cast<int>(it->second.sequence.size()));
  });
}

AnimatedCursorService::~AnimatedCursorService() { dropOverride(); }

CursorHandle AnimatedCursorService::loadCursorFromFile(const QString& path) {
  AniCursor cursor = ReadAniCursorFile(path);
  if (cursor.isEmpty()) return kNoCursor;
  // Handles count up from kOrdinaryCursor + 1.
  const CursorHandle handle = next_++;
  loaded_.emplace(handle, std::move(cursor));
  return handle;
}

void AnimatedCursorService::setClassCursor(CursorHandle cursor) {
  current_ = cursor;
  timer_.stop();
  if (loaded_.count(cursor)) {
    showStep(0);
  } else {
    dropOverride();  // the ordinary cursor, or none: the screens' own shape
  }
}

void AnimatedCursorService::destroyCursor(CursorHandle cursor) {
  if (!loaded_.erase(cursor)) return;
  if (cursor == current_) {
    // The screens fall back to their own cursor rather than to a freed one.
    timer_.stop();
    dropOverride();
  }
}

void AnimatedCursorService::showStep(int step) {
  const AniCursor& cursor = loaded_.at(current_);
  step_ = step;
  const CursorFrame& frame = cursor.frames[cursor.sequence[step]];
  const QCursor shape(QPixmap::fromImage(frame.image), frame.hotspot.x(), frame.hotspot.y());
  // setOverrideCursor pushes onto Qt's override stack, so later steps replace its top instead of
  // pushing again; dropOverride pops it once.
  if (overriding_) {
    QGuiApplication::changeOverrideCursor(shape);
  } else {
    QGuiApplication::setOverrideCursor(shape);
    overriding_ = true;
  }
  timer_.start(cursor.stepMillis[step]);
}

void AnimatedCursorService::dropOverride() {
  step_ = -1;
  if (overriding_) {
    QGuiApplication::restoreOverrideCursor();
    overriding_ = false;
  }
}

}  // namespace platform
