// The media player behind the launcher's music bars. A player plays the file its address
// names once, from the start, as soon as the address is set (the player control's autoStart with
// a play count of 1, volume 50); play, pause, stop and volume are its own bar's.
//
// The real players are QMediaPlayer with QAudioOutput on GStreamer. Where the machine has
// no audio output, the service says so and makes no player: the caller tells the user.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>
#include <vector>

namespace platform {

class MediaPlayer : public QObject {
  Q_OBJECT
 public:
  enum class State { kStopped, kPlaying, kPaused };
  static constexpr int kDefaultVolume = 50;

  // Opens the file `url` names and plays it once from the start.
  virtual void setUrl(const QUrl& url) = 0;
  virtual QUrl url() const = 0;
  virtual void play() = 0;
  virtual void pause() = 0;
  virtual void stop() = 0;
  // 0 to 100.
  virtual void setVolume(int percent) = 0;
  virtual int volume() const = 0;
  virtual State state() const = 0;
  // Empty while the file plays or could be played; otherwise what went wrong.
  virtual QString error() const = 0;

 signals:
  void stateChanged();
};

class MediaService {
 public:
  virtual ~MediaService() = default;
  // Whether the machine has an audio output to play on.
  virtual bool audioAvailable() = 0;
  // A new player; nullptr when there is no audio output.
  virtual std::unique_ptr<MediaPlayer> createPlayer() = 0;
};

// The real one. Chooses Qt's GStreamer media backend (the FFmpeg one fails without an audio
// device) unless QT_MEDIA_BACKEND names another.
class QtMediaService : public MediaService {
 public:
  bool audioAvailable() override;
  std::unique_ptr<MediaPlayer> createPlayer() override;
};

// For tests: players that only change state as a player would.
class FakeMediaPlayer : public MediaPlayer {
  Q_OBJECT
 public:
  void setUrl(const QUrl& url) override {
    url_ = url;
    ++urlSets;
    setState(State::kPlaying);
  }
  QUrl url() const override { return url_; }
  void play() override { setState(State::kPlaying); }
  void pause() override {
    if (state_ == State::kPlaying) setState(State::kPaused);
  }
  void stop() override { setState(State::kStopped); }
  void setVolume(int percent) override { volume_ = percent; }
  int volume() const override { return volume_; }
  State state() const override { return state_; }
  QString error() const override { return {}; }
  // The piece comes to its end.
  void finish() { setState(State::kStopped); }

  int urlSets = 0;

 private:
  void setState(State state) {
    state_ = state;
    emit stateChanged();
  }
  QUrl url_;
  State state_ = State::kStopped;
  int volume_ = kDefaultVolume;
};

class FakeMediaService : public MediaService {
 public:
  bool audioAvailable() override { return audio; }
  std::unique_ptr<MediaPlayer> createPlayer() override {
    if (!audio) return nullptr;
    auto player = std::make_unique<FakeMediaPlayer>();
    players.push_back(player.get());
    return player;
  }

  bool audio = true;
  std::vector<FakeMediaPlayer*> players;  // owned by whoever asked for them
};

}  // namespace platform
