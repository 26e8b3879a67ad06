// Opening a web page or a document with the desktop's own application for it
// (QDesktopServices::openUrl): never through a command string.
#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>
#include <vector>

namespace platform {

class MessageService;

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

// Opens `url`; when no program on the desktop could open it, says so in a message naming
// `what` ("这个网页", "编程平台的说明文档") and the page's place. False then.
bool OpenOrSay(UrlOpener& opener, MessageService& messages, QWidget* parent, const QUrl& url,
               const QString& what);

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
