// The media player behind the launcher's music bars. A player plays the file its address
// names once, from the start, as soon as the address is set (the player control's autoStart with
// a play count of 1, volume 50); play, pause, stop and volume are its own bar's.
//
// The real players are QMediaPlayer with QAudioOutput on GStreamer, in the media module
// (src/platform/modules) that QtMediaService loads at its first use. Where the machine has
// no audio output, or the module is missing, the service says so and makes no player: the
// caller tells the user (noAudioText()).
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/service_module.h"

namespace platform {

// A plain interface (no QObject), so that the media module implements it without a second
// copy of any meta-object code.
class MediaPlayer {
 public:
  virtual ~MediaPlayer() = default;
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

  // Called after every change of state (and after an error); one listener, replaced by the
  // next call.
  void onStateChanged(std::function<void()> listener) { listener_ = std::move(listener); }

 protected:
  void stateChanged() {
    if (listener_) listener_();
  }

 private:
  std::function<void()> listener_;
};

class MediaService {
 public:
  virtual ~MediaService() = default;
  // Whether the machine has an audio output to play on.
  virtual bool audioAvailable() = 0;
  // A new player; nullptr when there is no audio output.
  virtual std::unique_ptr<MediaPlayer> createPlayer() = 0;
  // For the user, when there is no player: why there is no music.
  virtual QString noAudioText() const {
    return QStringLiteral("这台电脑没有声音输出设备，无法播放音乐。");
  }
};

// The media module: its factory returns a new service on Qt Multimedia.
inline constexpr char kMediaModule[] = "orc_media_module.so";
inline constexpr char kMediaFactory[] = "orc_make_media_service";

// The real one: the media module's service, loaded at the first question. The module chooses
// Qt's GStreamer media backend (the FFmpeg one fails without an audio device) unless
// QT_MEDIA_BACKEND names another. Without the module there is no audio, and noAudioText()
// names the missing module.
class QtMediaService : public MediaService {
 public:
  explicit QtMediaService(QStringList moduleFolders = ServiceModule::DefaultFolders());
  ~QtMediaService() override;
  bool audioAvailable() override;
  std::unique_ptr<MediaPlayer> createPlayer() override;
  QString noAudioText() const override;

  // Empty, or why there is no media module.
  const QString& problem() const { return backend_.problem(); }
  bool moduleLoaded() const { return backend_.loaded(); }

 private:
  ModuleObject<MediaService> backend_;
};

// For tests: players that only change state as a player would.
class FakeMediaPlayer : public MediaPlayer {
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
    stateChanged();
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
