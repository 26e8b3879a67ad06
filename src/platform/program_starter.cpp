/*
 * Maps launcher file names to executables inside a folder and starts them detached, reporting
 * missing or unrunnable files with a user message.
 */
#include "platform/program_starter.h"

#include <QFileInfo>
#include <QProcess>

namespace platform {

QString ExecutableName(const QString& fileName) {
  static const QLatin1String kExe(".exe");
  // The length check leaves a bare ".exe" unchanged instead of turning it into an empty name.
  if (fileName.size() > kExe.size() && fileName.endsWith(kExe, Qt::CaseInsensitive)) {
    return fileName.left(fileName.size() - kExe.size());
  }
  return fileName;
}

QString ExecutablePath(const QString& folder, const QString& fileName) {
  const QString name = ExecutableName(fileName);
  // Rejects any name that could point outside the folder, and returns an empty path for it.
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
      name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) {
    return {};
  }
  return folder + QLatin1Char('/') + name;
}

StartResult ProcessStarter::start(const QString& program, const QStringList& arguments) {
  const QFileInfo info(program);
  // Checks go from missing file, to folder or non-executable file, to a failed start.
  if (program.isEmpty() || !info.exists()) {
    return {StartStatus::kMissing, QStringLiteral("找不到程序文件")};
  }
  if (info.isDir() || !info.isExecutable()) {
    return {StartStatus::kNotStartable, QStringLiteral("这个文件不是可以运行的程序")};
  }
  // The exec of the child is checked: a file the system cannot run fails here.
  if (!QProcess::startDetached(program, arguments)) {
    return {StartStatus::kNotStartable, QStringLiteral("系统无法运行这个文件")};
  }
  return {};
}

}  // namespace platform
