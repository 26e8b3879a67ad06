// A speech service for screen tests: records every text a screen asks to be spoken.
#pragma once

#include <QStringList>

#include "platform/speech.h"

namespace test_support {

class RecordingSpeech : public platform::SpeechService {
 public:
  explicit RecordingSpeech(QStringList& said) : said_(said) {}
  void say(const QString& text) override { said_ << text; }

 private:
  QStringList& said_;
};

}  // namespace test_support
