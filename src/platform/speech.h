// Speech behind a small interface: a results screen says a failed check's warning aloud
// (SpeechService::say). QTextToSpeech where Qt's speech module and an engine are installed,
// silent otherwise.
// say() never waits for the speech to finish (without an audio device it never does).
// Screen tests put a recording fake in its place (Program::setSpeechService).
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/service_module.h"

namespace platform {

class SpeechService {
 public:
  virtual ~SpeechService() = default;
  virtual void say(const QString& text) = 0;
};

// The speech module (src/platform/modules): its factory returns a new QTextToSpeech-backed
// service, or nullptr when no speech engine is installed.
inline constexpr char kSpeechModule[] = "orc_speech_module.so";
inline constexpr char kSpeechFactory[] = "orc_make_speech_service";
using SpeechFactory = SpeechService* (*)();

// The real one. At the first say() it loads the speech module and makes the engine; with no
// module or no engine it stays silent (a missing module is written once to the program's
// error output and kept in problem()).
class QtSpeechService : public SpeechService {
 public:
  explicit QtSpeechService(QStringList moduleFolders = ServiceModule::DefaultFolders());
  ~QtSpeechService() override;
  void say(const QString& text) override;

  // Empty, or why there is no speech module.
  const QString& problem() const { return engine_.problem(); }
  bool moduleLoaded() const { return engine_.loaded(); }

 private:
  ModuleObject<SpeechService> engine_;
};

}  // namespace platform
