#include "platform/speech.h"

#include <QDebug>

namespace platform {

QtSpeechService::QtSpeechService(QStringList moduleFolders)
    : engine_(QString::fromLatin1(kSpeechModule), std::move(moduleFolders), kSpeechFactory) {}

QtSpeechService::~QtSpeechService() = default;

void QtSpeechService::say(const QString& text) {
  const bool first = !engine_.made();
  SpeechService* engine = engine_.get();
  // No engine installed is silence as intended; a missing module is worth a line, once.
  if (first && !engine_.problem().isEmpty()) {
    qWarning().noquote() << QStringLiteral("没有语音：") + engine_.problem();
  }
  if (engine) engine->say(text);  // queued; returns at once
}

}  // namespace platform
