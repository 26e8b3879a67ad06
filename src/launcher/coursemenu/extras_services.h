// The services the launcher's start-up extras use, gathered so that the program passes the
// real ones and tests pass recording fakes: the class cursor, pointer confinement, the
// media players, the URL opener, and the clock of the title-picture rotation (Timer1).
#pragma once

#include <QTimer>
#include <functional>
#include <memory>

#include "platform/cursor_service.h"
#include "platform/media_player.h"
#include "platform/pointer_confinement.h"
#include "platform/url_opener.h"

namespace coursemenu {

// Timer1: once started, calls `tick` every `millis` milliseconds while the launcher runs.
class RotationClock {
 public:
  virtual ~RotationClock() = default;
  virtual void start(int millis, std::function<void()> tick) = 0;
};

class TimerRotationClock : public RotationClock {
 public:
  void start(int millis, std::function<void()> tick) override {
    timer_.disconnect();
    QObject::connect(&timer_, &QTimer::timeout, std::move(tick));
    timer_.start(millis);
  }

 private:
  QTimer timer_;
};

// For tests: remembers the interval; fire() plays the part of the passing time.
class FakeRotationClock : public RotationClock {
 public:
  void start(int millis, std::function<void()> tick) override {
    interval = millis;
    tick_ = std::move(tick);
  }
  void fire(int ticks = 1) {
    for (int i = 0; i < ticks && tick_; ++i) tick_();
  }
  bool started() const { return static_cast<bool>(tick_); }

  int interval = 0;

 private:
  std::function<void()> tick_;
};

struct ExtrasServices {
  platform::CursorService& cursor;
  platform::PointerConfinement& confinement;
  platform::MediaService& media;
  platform::UrlOpener& opener;
  RotationClock& clock;
};

// The real services, owned together for the life of the program.
class RealExtrasServices {
 public:
  RealExtrasServices() : confinement_(platform::MakePointerConfinement()) {}
  ExtrasServices services() { return {cursor_, *confinement_, media_, opener_, clock_}; }

 private:
  platform::AnimatedCursorService cursor_;
  std::unique_ptr<platform::PointerConfinement> confinement_;
  platform::QtMediaService media_;
  platform::DesktopUrlOpener opener_;
  TimerRotationClock clock_;
};

}  // namespace coursemenu
