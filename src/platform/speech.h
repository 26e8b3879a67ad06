// Speech behind a small interface (the stand-in for "SAPI.SpVoice" and its Speak):
// QTextToSpeech where Qt's speech module and an engine are installed, silent otherwise.
// say() never waits for the speech to finish (without an audio device it never does).
// Screen tests put a recording fake in its place (Program::setSpeechService).
#pragma once

#include <QString>
#include <memory>

namespace platform {

class SpeechService {
 public:
  virtual ~SpeechService() = default;
  virtual void say(const QString& text) = 0;
};

// The real one. The engine is created at the first say(); with no engine it stays silent.
class QtSpeechService : public SpeechService {
 public:
  QtSpeechService();
  ~QtSpeechService() override;
  void say(const QString& text) override;

 private:
  struct Engine;
  std::unique_ptr<Engine> engine_;
  bool tried_ = false;
};

}  // namespace platform
