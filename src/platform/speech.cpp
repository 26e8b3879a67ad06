#include "platform/speech.h"

#include <QDebug>

namespace platform {

QtSpeechService::QtSpeechService(QStringList moduleFolders)
    : module_(QString::fromLatin1(kSpeechModule), std::move(moduleFolders)) {}

QtSpeechService::~QtSpeechService() = default;

void QtSpeechService::say(const QString& text) {
  if (!tried_) {
    tried_ = true;
    engine_ = module_.make<SpeechService>(kSpeechFactory);
    // No engine installed is silence as intended; a missing module is worth a line.
    if (!module_.problem().isEmpty())
      qWarning().noquote() << QStringLiteral("没有语音：") + module_.problem();
  }
  if (engine_) engine_->say(text);  // queued; returns at once
}

}  // namespace platform
