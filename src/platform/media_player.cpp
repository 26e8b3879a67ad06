#include "platform/media_player.h"

namespace platform {

QtMediaService::QtMediaService(QStringList moduleFolders)
    : module_(QString::fromLatin1(kMediaModule), std::move(moduleFolders)) {}

QtMediaService::~QtMediaService() = default;

MediaService* QtMediaService::backend() {
  if (!tried_) {
    tried_ = true;
    backend_ = module_.make<MediaService>(kMediaFactory);
  }
  return backend_.get();
}

bool QtMediaService::audioAvailable() {
  MediaService* media = backend();
  return media && media->audioAvailable();
}

std::unique_ptr<MediaPlayer> QtMediaService::createPlayer() {
  MediaService* media = backend();
  return media ? media->createPlayer() : nullptr;
}

QString QtMediaService::noAudioText() const {
  if (module_.problem().isEmpty()) return MediaService::noAudioText();
  return QStringLiteral("无法播放音乐：") + module_.problem();
}

}  // namespace platform
