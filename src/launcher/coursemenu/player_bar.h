// A media player's own control bar, the stand-in for a media-player control in its
// "full" mode: play, pause, stop, a volume slider (50 at the start) and the player's state.
// The player is made at the first address; where the machine has no audio output there is
// no player, the bar's controls stay disabled and an address is refused (the caller says so).
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QUrl>
#include <QWidget>
#include <memory>

#include "platform/media_player.h"

namespace coursemenu {

class PlayerBar : public QWidget {
  Q_OBJECT
 public:
  PlayerBar(platform::MediaService& media, QWidget* parent);
  ~PlayerBar() override;

  // Opens the file and plays it once from the start (a new address every time). False,
  // with the bar saying so, when the machine has no audio output to play on.
  bool setUrl(const QUrl& url);
  // Nullptr until the first address, and always where there is no audio output.
  platform::MediaPlayer* player() const { return player_.get(); }

 private:
  void showState();

  platform::MediaService& media_;
  std::unique_ptr<platform::MediaPlayer> player_;
  QPushButton* play_;
  QPushButton* pause_;
  QPushButton* stop_;
  QSlider* volume_;
  QLabel* state_;
};

}  // namespace coursemenu
