// Opening a web page or a document with the desktop's own application for it
// (QDesktopServices::openUrl): never through a command string.
#pragma once

#include <QUrl>
#include <vector>

namespace platform {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // False when the desktop could not open it.
  virtual bool open(const QUrl& url) = 0;
};

class DesktopUrlOpener : public UrlOpener {
 public:
  bool open(const QUrl& url) override;
};

// For tests: records every address and answers `result`.
class RecordingUrlOpener : public UrlOpener {
 public:
  bool open(const QUrl& url) override {
    opened.push_back(url);
    return result;
  }
  std::vector<QUrl> opened;
  bool result = true;
};

}  // namespace platform
