// What the tests against the real office share: a temporary folder of the run's own (and a
// fresh one, removed afterwards), waiting for a process to end, the office a process started,
// what this process has mapped of the office, an office that shows its documents without a
// display, and the lock file it keeps beside a shown workbook.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "spreadsheet/workbook/calc_app.h"
#include "support/event_wait.h"
#include "support/process_state.h"

namespace calctest {

// A temporary folder of this test run's own: runs side by side on one machine never remove
// each other's office profiles.
inline std::filesystem::path TestFolder(const std::string& name) {
  return std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()));
}

// A fresh folder of the test's own (TestFolder), removed afterwards: its workbooks, and the
// profiles of its offices.
class CalcFolder {
 public:
  explicit CalcFolder(const std::string& name) : path_(TestFolder(name)) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~CalcFolder() { std::filesystem::remove_all(path_); }
  CalcFolder(const CalcFolder&) = delete;
  CalcFolder& operator=(const CalcFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  // The first of the suite's profiles here; its siblings are profile() + "-2" ...
  std::string profile() const { return (path_ / "profile").string(); }
  std::string workbook(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Waits for process pid to end, as long as a loaded machine needs; whether it did.
inline bool WaitEnded(int pid) {
  for (int i = 0; i < support::kEventWaitMs / 50; ++i) {
    if (support::ProcessEnded(pid)) return true;
    usleep(50000);
  }
  return support::ProcessEnded(pid);
}

// The soffice that process `parent` started (a child of it), or 0.
inline int OfficeOf(long long parent) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    const size_t open = line.find('('), close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 2));
    std::string state;
    long long ppid = 0;
    rest >> state >> ppid;
    if (ppid == parent && line.substr(open + 1, close - open - 1) == "soffice.bin") {
      return std::stoi(entry.path().filename().string());
    }
  }
  return 0;
}

// The lines of /proc/self/maps that map the office layer: the Calc module or one of
// LibreOffice's libraries (its UNO runtime among them). Empty until the module is loaded.
inline std::vector<std::string> OfficeMappings() {
  std::ifstream maps("/proc/self/maps");
  std::vector<std::string> office;
  for (std::string line; std::getline(maps, line);) {
    if (line.find("orc_calc_module") != std::string::npos ||
        line.find("/libreoffice/") != std::string::npos ||
        line.find("libuno_") != std::string::npos) {
      office.push_back(line);
    }
  }
  return office;
}

// An office that shows its documents (and keeps lock files beside them, as the student's does),
// on its own null display (no screen needed), on `profile`, working in `workFolder`.
inline sheet::CalcOptions ShownOptions(const std::string& profile, const std::string& workFolder) {
  setenv("SAL_USE_VCLPLUGIN", "svp", 1);
  sheet::CalcOptions options;
  options.profileFolder = profile;
  options.headless = false;
  options.workFolder = workFolder;
  return options;
}

// The lock file an office keeps beside a workbook it shows for editing.
inline std::filesystem::path LockFile(const std::string& workbook) {
  const std::filesystem::path path(workbook);
  return path.parent_path() / (".~lock." + path.filename().string() + "#");
}

}  // namespace calctest
