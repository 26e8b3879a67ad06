/*
 * Opens addresses through a UrlOpener; when that fails, OpenOrSay warns the user, naming the thing
 * asked for and where it is.
 */
#include "platform/url_opener.h"

#include <QDesktopServices>

#include "platform/messages.h"

namespace platform {

bool DesktopUrlOpener::open(const QUrl& url) { return QDesktopServices::openUrl(url); }

bool OpenOrSay(UrlOpener& opener, MessageService& messages, QWidget* parent, const QUrl& url,
               const QString& what) {
  if (opener.open(url)) return true;
  // A file address is shown as a local path; any other address is shown whole.
  const QString place = url.isLocalFile() ? url.toLocalFile() : url.toString();
  messages.warn(
      parent,
      QStringLiteral("这台电脑上没有能打开%1的程序（需要一个网页浏览器）。\n%2").arg(what, place));
  return false;
}

}  // namespace platform
