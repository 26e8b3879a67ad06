// The media module: the launcher's music players on Qt Multimedia (QMediaPlayer with
// QAudioOutput), loaded by QtMediaService at its first use so that the launcher starts without
// Qt Multimedia, GStreamer's client libraries and PulseAudio.
#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>

#include "platform/media_player.h"

namespace {

using platform::MediaPlayer;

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
    changed_ = QObject::connect(&player_, &QMediaPlayer::playbackStateChanged, &player_,
                                [this] { stateChanged(); });
    failed_ = QObject::connect(&player_, &QMediaPlayer::errorOccurred, &player_,
                               [this] { stateChanged(); });
  }
  // A player that goes tells no one: its owner may be going too.
  ~QtMediaPlayer() override {
    QObject::disconnect(changed_);
    QObject::disconnect(failed_);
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
  QMetaObject::Connection changed_;
  QMetaObject::Connection failed_;
};

class QtMultimediaService : public platform::MediaService {
 public:
  bool audioAvailable() override {
    ChooseGStreamer();
    return !QMediaDevices::audioOutputs().isEmpty();
  }
  std::unique_ptr<MediaPlayer> createPlayer() override {
    if (!audioAvailable()) return nullptr;
    return std::make_unique<QtMediaPlayer>();
  }
};

}  // namespace

extern "C" Q_DECL_EXPORT platform::MediaService* orc_make_media_service() {
  return new QtMultimediaService;
}
