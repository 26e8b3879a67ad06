#include "platform/service_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

ServiceModule::ServiceModule(QString fileName, QStringList folders)
    : fileName_(std::move(fileName)), folders_(std::move(folders)) {}

namespace {

QStringList& AddedFolders() {
  static QStringList folders;
  return folders;
}

}  // namespace

QStringList ServiceModule::DefaultFolders() {
  QStringList folders;
  if (QCoreApplication::instance()) folders << QCoreApplication::applicationDirPath();
  for (const QString& folder : AddedFolders()) {
    if (!folders.contains(folder)) folders << folder;
  }
  return folders;
}

void ServiceModule::AlsoSearch(const QString& folder) {
  if (!AddedFolders().contains(folder)) AddedFolders() << folder;
}

QFunctionPointer ServiceModule::resolve(const char* symbol) {
  if (!tried_) {
    tried_ = true;
    QString path;
    for (const QString& folder : folders_) {
      const QString candidate = QDir(folder).filePath(fileName_);
      if (QFileInfo::exists(candidate)) {
        path = candidate;
        break;
      }
    }
    if (path.isEmpty()) {
      problem_ = QStringLiteral("找不到模块 %1（在 %2 中）")
                     .arg(fileName_, folders_.join(QStringLiteral("、")));
      return nullptr;
    }
    library_.setFileName(path);
    if (!library_.load()) {
      problem_ = QStringLiteral("无法加载模块 %1：%2").arg(path, library_.errorString());
      return nullptr;
    }
  }
  if (!library_.isLoaded()) return nullptr;
  QFunctionPointer function = library_.resolve(symbol);
  problem_ =
      function
          ? QString()
          : QStringLiteral("模块 %1 中没有 %2").arg(library_.fileName(), QLatin1String(symbol));
  return function;
}

}  // namespace platform
