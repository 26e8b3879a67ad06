/*
 * QtMediaService forwards each question to the media module's service, which backend_ loads on its
 * first get(). Without that module there is no audio, no player, and a message naming the load
 * problem.
 */
#include "platform/media_player.h"

namespace platform {

QtMediaService::QtMediaService(QStringList moduleFolders)
    : backend_(QString::fromLatin1(kMediaModule), std::move(moduleFolders), kMediaFactory) {}

QtMediaService::~QtMediaService() = default;

bool QtMediaService::audioAvailable() {
  MediaService* media = backend_.get();
  return media && media->audioAvailable();
}

std::unique_ptr<MediaPlayer> QtMediaService::createPlayer() {
  MediaService* media = backend_.get();
  return media ? media->createPlayer() : nullptr;
}

QString QtMediaService::noAudioText() const {
  // With no load problem, the generic no-output text applies.
  if (backend_.problem().isEmpty()) return MediaService::noAudioText();
  return QStringLiteral("无法播放音乐：") + backend_.problem();
}

}  // namespace platform
