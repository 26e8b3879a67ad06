/*
 * Wraps core::SharedModule for Qt callers, converting folder lists, names and problems between
 * QString and std::string in both directions.
 */
#include "platform/service_module.h"

#include <string>
#include <vector>

namespace platform {

namespace {

std::vector<std::string> StdFolders(const QStringList& folders) {
  std::vector<std::string> list;
  for (const QString& folder : folders) list.push_back(folder.toStdString());
  return list;
}

}  // namespace

// Folders are converted one by one in the order given, so the search order passes through
// unchanged.
ServiceModule::ServiceModule(QString fileName, QStringList folders)
    : module_(fileName.toStdString(), StdFolders(folders)) {}

QStringList ServiceModule::DefaultFolders() {
  QStringList folders;
  for (const std::string& folder : core::SharedModule::DefaultFolders()) {
    folders << QString::fromStdString(folder);
  }
  return folders;
}

void ServiceModule::AlsoSearch(const QString& folder) {
  core::SharedModule::AlsoSearch(folder.toStdString());
}

QFunctionPointer ServiceModule::resolve(const char* symbol) {
  void* function = module_.resolve(symbol);
  // problem_ is refreshed from the module after every resolve, so it always holds the outcome of
  // the latest attempt, empty or not.
  problem_ = QString::fromStdString(module_.problem());
  return reinterpret_cast<QFunctionPointer>(function);
}

}  // namespace platform
