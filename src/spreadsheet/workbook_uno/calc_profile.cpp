#include "spreadsheet/workbook_uno/calc_profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace sheet::calc {

namespace {

// The installed office's version ("7.4"), as its own registry names it; empty if not found.
std::string InstalledVersion(const std::string& officeFolder) {
  std::ifstream in(officeFolder + "/share/registry/main.xcd");
  const std::string registry((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  const size_t prop = registry.find("\"ooSetupVersion\">");
  const size_t begin = registry.find("<value>", prop);
  const size_t end = registry.find("</value>", begin);
  if (prop == std::string::npos || begin == std::string::npos || end == std::string::npos)
    return "";
  return registry.substr(begin + 7, end - begin - 7);
}

std::string XmlEscaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

constexpr const char* kSettingsStart =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
    "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n";
constexpr const char* kSettingsEnd = "</oor:items>";

// The file a program of ours keeps locked while it uses the profile folder.
std::string ProfileLockFile(const std::string& folder) { return folder + "/orc.lock"; }

}  // namespace

std::vector<std::string> ProfileFolders(const std::string& base) {
  std::vector<std::string> folders{base};
  for (int n = 2; n <= 16; ++n) folders.push_back(base + "-" + std::to_string(n));
  return folders;
}

std::string LockProfile(const std::string& base, int& lock) {
  for (const std::string& folder : ProfileFolders(base)) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    lock = ::open(ProfileLockFile(folder).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) == 0) return folder;
    if (lock >= 0) close(lock);
    lock = -1;
  }
  return "";
}

bool LockIdleProfile(const std::string& folder, int& lock) {
  lock = ::open(ProfileLockFile(folder).c_str(), O_RDWR | O_CLOEXEC);
  if (lock < 0) return errno == ENOENT;
  if (flock(lock, LOCK_EX | LOCK_NB) == 0) return true;
  close(lock);
  lock = -1;
  return false;
}

std::string WithProfileItems(std::string text, const std::vector<ProfileItem>& items) {
  if (text.find(kSettingsEnd) == std::string::npos)
    text = std::string(kSettingsStart) + kSettingsEnd;
  for (const ProfileItem& item : items) {
    const std::string head =
        "<item oor:path=\"" + item.path + "\"><prop oor:name=\"" + item.name + "\"";
    // The office writes one line per item; an earlier value of ours or the office's goes.
    for (size_t at = text.find(head); at != std::string::npos; at = text.find(head)) {
      const size_t end = text.find("</item>", at);
      if (end == std::string::npos) break;
      size_t next = end + 7;
      if (next < text.size() && text[next] == '\n') ++next;
      text.erase(at, next - at);
    }
    const size_t end = text.rfind(kSettingsEnd);
    text.insert(end, head + " oor:op=\"fuse\"><value>" + XmlEscaped(item.value) +
                         "</value></prop></item>\n");
  }
  return text;
}

// Besides the settings asked for, the profile is marked as already used with this office
// version. Without the mark, soffice counts every start as the first after an upgrade and runs
// its graphics self-tests first (about 8 s of a 9 s start on a busy machine); only a visible
// document window's first showing would set it, which a hidden or headless start never does.
// The mark is set once the office has made the profile (after the first start of a fresh one).
void WriteProfileSettings(const std::string& profileFolder, const std::string& officeFolder,
                          const ProfileSettings& settings) {
  namespace fs = std::filesystem;
  const fs::path settingsFile = fs::path(profileFolder) / "user" / "registrymodifications.xcu";
  std::string text;
  bool made = false;
  {
    std::ifstream in(settingsFile);
    if (in) {
      made = true;
      text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  std::vector<ProfileItem> items;
  if (!settings.uiLanguage.empty()) {
    items.push_back({"/org.openoffice.Office.Linguistic/General", "UILocale", settings.uiLanguage});
  }
  if (!settings.workFolderUrl.empty()) {
    // The office keeps the path twice, and the older place wins where both are set.
    items.push_back(
        {"/org.openoffice.Office.Paths/Paths/org.openoffice.Office.Paths:NamedPath['Work']",
         "WritePath", settings.workFolderUrl});
    items.push_back({"/org.openoffice.Office.Common/Path/Current", "Work", settings.workFolderUrl});
  }
  const std::string version = InstalledVersion(officeFolder);
  if (made && !version.empty() && text.find("\"ooSetupLastVersion\"") == std::string::npos) {
    items.push_back({"/org.openoffice.Setup/Product", "ooSetupLastVersion", version});
  }
  if (items.empty()) return;
  const std::string updated = WithProfileItems(text, items);
  if (updated == text) return;
  std::error_code error;
  fs::create_directories(settingsFile.parent_path(), error);
  const fs::path staged = settingsFile.string() + ".orc";
  std::ofstream out(staged, std::ios::trunc);
  out << updated;
  out.close();
  if (out) fs::rename(staged, settingsFile, error);
}

}  // namespace sheet::calc
