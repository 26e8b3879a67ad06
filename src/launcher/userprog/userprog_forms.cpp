/*
 * Registers one form per tutorial page with the program and wires each page when it is created.
 * Each factory builds a TutorialPage from its spec and connects Command1 to the next page and
 * Command2 to the previous one, quitting past either end. On page 1 it also makes the two small
 * pictures open the description document or start the development environment. Both actions check
 * their file first and report problems through the program's messages.
 */
#include "launcher/userprog/userprog_forms.h"

#include <QFileInfo>
#include <QSettings>
#include <QUrl>
#include <memory>

#include "launcher/userprog/tutorial_page.h"
#include "launcher/userprog/userprog_names.h"

namespace userprog {
namespace {

// Page numbers start at 1 and kPageForms at 0, so page 3 maps to kPageForms[2].
QString PageName(int number) { return QString::fromLatin1(kPageForms[number - 1]); }

void OpenDocument(platform::Program& program, platform::UrlOpener& opener, QWidget* page) {
  const QString path = program.folder() + QLatin1Char('/') + QString::fromLatin1(kDocumentFile);
  // A missing document gets a warning that names the full path, and no attempt is made to open it.
  if (!QFileInfo(path).isFile()) {
    program.messages().warn(page, QStringLiteral("没有找到编程平台的说明文档“%1”。").arg(path));
    return;
  }
  platform::OpenOrSay(opener, program.messages(), page, QUrl::fromLocalFile(path),
                      QStringLiteral("编程平台的说明文档"));
}

void StartDevEnvironment(platform::Program& program, platform::ProgramStarter& starter,
                         QWidget* page) {
  const QString path = DevEnvironmentPath(program.folder());
  const QFileInfo info(path);
  // Requires an existing executable file, so a wrong path is reported here before the starter is
  // asked.
  if (!info.isFile() || !info.isExecutable()) {
    program.messages().warn(
        page, QStringLiteral("没有找到开发环境“%1”。\n可以在程序文件夹的 %2 中用 DevEnvironment= "
                             "写明开发环境的路径。")
                  .arg(path, QString::fromLatin1(kSettingsFile)));
    return;
  }
  // Started with no arguments; when it fails, the result's detail text goes into the warning.
  const platform::StartResult result = starter.start(path, {});
  if (!result.started()) {
    program.messages().warn(page,
                            QStringLiteral("无法启动开发环境“%1”：%2。").arg(path, result.detail));
  }
}

}  // namespace

// Reads USERPROG/DevEnvironment from the INI settings file in the program folder and trims it, so
// "  tool  " gives "tool". A missing file or a blank or missing value falls back to
// kDefaultDevEnvironment.
QString DevEnvironmentPath(const QString& folder) {
  const QString file = folder + QLatin1Char('/') + QString::fromLatin1(kSettingsFile);
  if (QFileInfo(file).isFile()) {
    const QSettings settings(file, QSettings::IniFormat);
    const QString path = settings.value(QStringLiteral("USERPROG/DevEnvironment")).toString();
    if (!path.trimmed().isEmpty()) return path.trimmed();
  }
  return QString::fromLatin1(kDefaultDevEnvironment);
}

void AddUserprogForms(platform::Program& program, platform::ProgramStarter& starter,
                      platform::UrlOpener& opener) {
  for (const PageSpec& spec : TutorialPages()) {
    // The factory captures spec, starter and opener by reference; spec lives in the static page
    // vector and the other two live in main, so all of them outlive every page.
    program.addForm(PageName(spec.number), [&spec, &starter, &opener](platform::Program& p) {
      auto page = std::make_unique<TutorialPage>(p, spec);
      TutorialPage* self = page.get();
      const int n = spec.number;
      // Command1 goes forward, Command2 back; the first and the last page end the program.
      QObject::connect(self->button(kCommand1), &QPushButton::clicked, self, [&p, self, n] {
        // Going forward from page kPageCount exits, rather than naming a page past the end.
        if (n == kPageCount) {
          p.exit();
        } else {
          p.change(self, PageName(n + 1));
        }
      });
      QObject::connect(self->button(kCommand2), &QPushButton::clicked, self, [&p, self, n] {
        if (n == 1) {
          p.exit();
        } else {
          p.change(self, PageName(n - 1));
        }
      });
      // Only page 1's spec has these two pictures, so the lookups run only there.
      if (n == 1) {
        QObject::connect(self->picture(kDocumentPicture), &platform::ClickPicture::clicked, self,
                         [&p, &opener, self] { OpenDocument(p, opener, self); });
        QObject::connect(self->picture(kDevEnvPicture), &platform::ClickPicture::clicked, self,
                         [&p, &starter, self] { StartDevEnvironment(p, starter, self); });
      }
      return page;
    });
  }
}

}  // namespace userprog
