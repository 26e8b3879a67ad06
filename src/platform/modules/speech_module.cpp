// The speech module: speech through Qt's QTextToSpeech, loaded by QtSpeechService at the
// first say() so that programs start without Qt TextToSpeech.
#include <QTextToSpeech>
#include <memory>

#include "platform/speech.h"

namespace {

class TextToSpeechService : public platform::SpeechService {
 public:
  explicit TextToSpeechService(std::unique_ptr<QTextToSpeech> speech)
      : speech_(std::move(speech)) {}
  void say(const QString& text) override { speech_->say(text); }  // queued; returns at once

 private:
  std::unique_ptr<QTextToSpeech> speech_;
};

}  // namespace

extern "C" Q_DECL_EXPORT platform::SpeechService* orc_make_speech_service() {
  if (QTextToSpeech::availableEngines().isEmpty()) return nullptr;
  auto speech = std::make_unique<QTextToSpeech>();
  if (speech->state() == QTextToSpeech::Error) return nullptr;
  return new TextToSpeechService(std::move(speech));
}
