#include "platform/speech.h"

#ifdef ORC_HAVE_TEXTTOSPEECH
#include <QTextToSpeech>
#endif

namespace platform {

struct QtSpeechService::Engine {
#ifdef ORC_HAVE_TEXTTOSPEECH
  std::unique_ptr<QTextToSpeech> speech;
#endif
};

QtSpeechService::QtSpeechService() = default;
QtSpeechService::~QtSpeechService() = default;

void QtSpeechService::say(const QString& text) {
#ifdef ORC_HAVE_TEXTTOSPEECH
  if (!tried_) {
    tried_ = true;
    if (!QTextToSpeech::availableEngines().isEmpty()) {
      engine_ = std::make_unique<Engine>();
      engine_->speech = std::make_unique<QTextToSpeech>();
      if (engine_->speech->state() == QTextToSpeech::Error) engine_.reset();
    }
  }
  if (engine_) engine_->speech->say(text);  // queued; returns at once
#else
  (void)text;
  tried_ = true;
#endif
}

}  // namespace platform
