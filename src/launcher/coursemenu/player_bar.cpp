/*
 * Builds a horizontal bar around a platform::MediaService: play, pause and stop buttons, a 0 to
 * 100 volume slider and a state label, with the MediaPlayer created lazily in setUrl. Until a
 * player exists, every control's handler checks player_ and does nothing, and showState keeps the
 * controls disabled. Once setUrl succeeds, the player's state-change callback and each later
 * setUrl rerun showState, which enables the controls and writes the label from the player's state
 * and error.
 */
#include "launcher/coursemenu/player_bar.h"

#include <QHBoxLayout>

namespace coursemenu {

PlayerBar::PlayerBar(platform::MediaService& media, QWidget* parent)
    : QWidget(parent), media_(media) {
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0x30, 0x30, 0x38));
  pal.setColor(QPalette::WindowText, Qt::white);
  setPalette(pal);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(4, 2, 4, 2);
  row->setSpacing(3);
  // Every button is built the same way; NoFocus means pressing a control never takes keyboard
  // focus from the rest of the form.
  const auto control = [this, row](const QString& name, const QString& symbol, const QString& tip) {
    auto* b = new QPushButton(symbol, this);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setFixedWidth(26);
    b->setFocusPolicy(Qt::NoFocus);
    row->addWidget(b);
    return b;
  };
  play_ = control(QStringLiteral("Play"), QStringLiteral("▶"), QStringLiteral("播放"));
  pause_ = control(QStringLiteral("Pause"), QStringLiteral("❚❚"), QStringLiteral("暂停"));
  stop_ = control(QStringLiteral("Stop"), QStringLiteral("■"), QStringLiteral("停止"));
  volume_ = new QSlider(Qt::Horizontal, this);
  volume_->setObjectName(QStringLiteral("Volume"));
  volume_->setRange(0, 100);
  // The slider starts at the player's default, and setUrl hands its value to each new player, so
  // the first player starts at that volume.
  volume_->setValue(platform::MediaPlayer::kDefaultVolume);
  volume_->setFixedWidth(70);
  volume_->setToolTip(QStringLiteral("音量"));
  row->addWidget(volume_);
  state_ = new QLabel(this);
  state_->setObjectName(QStringLiteral("State"));
  // A stretch of 1 gives the label all the width the fixed-width controls leave.
  row->addWidget(state_, 1);

  connect(play_, &QPushButton::clicked, this, [this] {
    if (player_) player_->play();
  });
  connect(pause_, &QPushButton::clicked, this, [this] {
    if (player_) player_->pause();
  });
  connect(stop_, &QPushButton::clicked, this, [this] {
    if (player_) player_->stop();
  });
  connect(volume_, &QSlider::valueChanged, this, [this](int value) {
    if (player_) player_->setVolume(value);
  });
  showState();
}

PlayerBar::~PlayerBar() = default;

bool PlayerBar::setUrl(const QUrl& url) {
  if (!player_) {
    // createPlayer is tried only when audio is reported; if player_ stays null, the address is
    // refused and the next setUrl tries again.
    if (media_.audioAvailable()) player_ = media_.createPlayer();
    if (!player_) {
      state_->setText(QStringLiteral("没有声音输出"));
      return false;
    }
    // Moves of the slider made before a player existed were dropped by its handler, so the current
    // value is pushed to the new player here.
    player_->setVolume(volume_->value());
    // The callback captures this; the player belongs to player_ and is destroyed together with the
    // bar.
    player_->onStateChanged([this] { showState(); });
  }
  player_->setUrl(url);
  showState();
  return true;
}

void PlayerBar::showState() {
  const bool usable = player_ != nullptr;
  for (QWidget* w : {static_cast<QWidget*>(play_), static_cast<QWidget*>(pause_),
                     static_cast<QWidget*>(stop_), static_cast<QWidget*>(volume_)}) {
    w->setEnabled(usable);
  }
  QString text;
  if (player_) {
    switch (player_->state()) {
      case platform::MediaPlayer::State::kPlaying:
        text = QStringLiteral("正在播放");
        break;
      case platform::MediaPlayer::State::kPaused:
        text = QStringLiteral("已暂停");
        break;
      case platform::MediaPlayer::State::kStopped:
        // A stopped player that has an error text reports that it cannot play, not merely that it
        // has stopped.
        text = player_->error().isEmpty() ? QStringLiteral("已停止") : QStringLiteral("无法播放");
        break;
    }
  }
  state_->setText(text);
}

}  // namespace coursemenu
