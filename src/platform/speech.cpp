#include "platform/speech.h"

#include <QDebug>

namespace platform {

QtSpeechService::QtSpeechService(QStringList moduleFolders)
    : module_(QString::fromLatin1(kSpeechModule), std::move(moduleFolders)) {}

QtSpeechService::~QtSpeechService() = default;

void QtSpeechService::say(const QString& text) {
  if (!tried_) {
    tried_ = true;
    if (const auto make = module_.factory<SpeechFactory>(kSpeechFactory)) {
      engine_.reset(make());
    } else {
      qWarning().noquote() << QStringLiteral("没有语音：") + module_.problem();
    }
  }
  if (engine_) engine_->say(text);  // queued; returns at once
}

}  // namespace platform
