#include "platform/media_player.h"

#ifdef ORC_HAVE_MULTIMEDIA
#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#endif

namespace platform {

#ifdef ORC_HAVE_MULTIMEDIA
namespace {

void ChooseGStreamer() {
  if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) {
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
  }
}

class QtMediaPlayer : public MediaPlayer {
 public:
  QtMediaPlayer() {
    output_.setVolume(kDefaultVolume / 100.0f);
    player_.setAudioOutput(&output_);
    player_.setLoops(1);
    connect(&player_, &QMediaPlayer::playbackStateChanged, this, &MediaPlayer::stateChanged);
    connect(&player_, &QMediaPlayer::errorOccurred, this, &MediaPlayer::stateChanged);
  }

  void setUrl(const QUrl& url) override {
    player_.setSource(url);
    player_.play();
  }
  QUrl url() const override { return player_.source(); }
  void play() override { player_.play(); }
  void pause() override { player_.pause(); }
  void stop() override { player_.stop(); }
  void setVolume(int percent) override { output_.setVolume(qBound(0, percent, 100) / 100.0f); }
  int volume() const override { return qRound(output_.volume() * 100); }
  State state() const override {
    switch (player_.playbackState()) {
      case QMediaPlayer::PlayingState:
        return State::kPlaying;
      case QMediaPlayer::PausedState:
        return State::kPaused;
      default:
        return State::kStopped;
    }
  }
  QString error() const override { return player_.errorString(); }

 private:
  QAudioOutput output_;
  QMediaPlayer player_;
};

}  // namespace
#endif

bool QtMediaService::audioAvailable() {
#ifdef ORC_HAVE_MULTIMEDIA
  ChooseGStreamer();
  return !QMediaDevices::audioOutputs().isEmpty();
#else
  return false;
#endif
}

std::unique_ptr<MediaPlayer> QtMediaService::createPlayer() {
#ifdef ORC_HAVE_MULTIMEDIA
  if (!audioAvailable()) return nullptr;
  return std::make_unique<QtMediaPlayer>();
#else
  return nullptr;
#endif
}

}  // namespace platform
