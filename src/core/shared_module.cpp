/*
 * Finds a module file in the first listed folder that holds it, opens it with dlopen on the first
 * resolve call, and then hands out its symbols through dlsym. DefaultFolders puts the program's
 * own folder, read from /proc/self/exe, before the folders added through AlsoSearch, dropping
 * duplicates. A module copies that list when it is constructed, so AlsoSearch must be called
 * before the module is made. A failure leaves a message in problem_ for the user.
 */
#include "core/shared_module.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <limits>

#include "core/file_io.h"

namespace core {

namespace {

std::vector<std::string>& AddedFolders() {
  // One list for the whole process, shared by every module made afterwards.
  static std::vector<std::string> folders;
  return folders;
}

std::string ProgramFolder() {
  std::error_code error;
  // When the link cannot be read, the empty result makes DefaultFolders leave the program folder
  // out.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : program.parent_path().string();
}

std::string Joined(const std::vector<std::string>& folders) {
  std::string text;
  // The folders are joined with the Chinese enumeration comma, to match the message they go into.
  for (const std::string& folder : folders) text += (text.empty() ? "" : "、") + folder;
  return text;
}

}  // namespace

SharedModule::SharedModule(std::string fileName, std::vector<std::string> folders)
    : fileName_(std::move(fileName)), folders_(std::move(folders)) {}

std::vector<std::string> SharedModule::DefaultFolders() {
  std::vector<std::string> folders;
  if (std::string own = ProgramFolder(); !own.empty()) folders.push_back(std::move(own));
  for (const std::string& folder : AddedFolders()) {
    // A folder that was also added through AlsoSearch keeps only its first place.
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
      folders.push_back(folder);
    }
  }
  return folders;
}

void SharedModule::AlsoSearch(const std::string& folder) {
  std::vector<std::string>& added = AddedFolders();
  if (std::find(added.begin(), added.end(), folder) == added.end()) added.push_back(folder);
}

void* SharedModule::resolve(const char* symbol) {
  // tried_ is set before any check, so a module that failed to be found or loaded is never looked
  // for again.
  if (!tried_) {
    tried_ = true;
    for (const std::string& folder : folders_) {
      std::error_code error;
      const std::filesystem::path candidate = std::filesystem::path(folder) / fileName_;
      if (std::filesystem::exists(candidate, error)) {
        path_ = candidate.string();
        break;
      }
    }
    if (path_.empty()) {
      problem_ = "找不到模块 " + fileName_ + "（在 " + Joined(folders_) + " 中）";
      return nullptr;
    }
    // The loader maps a module, whatever its size, but would wait on a pipe under its name.
    if (const ReadableFile file(path_, std::numeric_limits<off_t>::max());
        file.refusal() == FileRefusal::kNotRegular) {
      problem_ = "无法加载模块 " + path_ + "：" + std::string(kNotARegularFile);
      return nullptr;
    }
    // Its own symbols stay its own (RTLD_LOCAL); what it calls is bound as it is called.
    handle_ = dlopen(path_.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle_) {
      const char* reason = dlerror();
      problem_ = "无法加载模块 " + path_ + "：" + (reason ? reason : "");
      return nullptr;
    }
  }
  // After a failed load, a later call returns nullptr and keeps the first message.
  if (!handle_) return nullptr;
  void* function = dlsym(handle_, symbol);
  // A symbol that is found clears a message left by an earlier missing symbol.
  problem_ = function ? std::string() : "模块 " + path_ + " 中没有 " + symbol;
  return function;
}

}  // namespace core
