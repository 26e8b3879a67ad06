#include "spreadsheet/workbook_uno/calc_profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "core/file_io.h"

namespace sheet::calc {

namespace {

// The largest settings file of a profile taken (the office writes a few kilobytes), and the
// largest registry of the installed office read (a few megabytes).
constexpr off_t kMaxSettingsBytes = 16L * 1024 * 1024;
constexpr off_t kMaxRegistryBytes = 64L * 1024 * 1024;

// The installed office's version ("7.4"), as its own registry names it; empty if not found.
std::string InstalledVersion(const std::string& officeFolder) {
  const std::string registry =
      core::ReadSmallFile(officeFolder + "/share/registry/main.xcd", kMaxRegistryBytes)
          .value_or("");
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

// The file a program of ours keeps locked while it uses the profile folder; it names the office
// the program runs there (NoteProfileOffice).
std::string ProfileLockFile(const std::string& folder) { return folder + "/orc.lock"; }

// The settings file the office reads as it starts.
std::filesystem::path SettingsFile(const std::string& folder) {
  return std::filesystem::path(folder) / "user" / "registrymodifications.xcu";
}

// The profile's lock file opened for reading and writing (`create`: made when missing); -1 when
// it cannot be, with `why` set: one that is no regular file (a folder, a pipe, a device) is
// never opened, and the profile is one no program of ours takes.
int OpenProfileLock(const std::string& folder, bool create, core::FileRefusal* why) {
  return core::OpenRegularFile(ProfileLockFile(folder), O_RDWR | (create ? O_CREAT : 0), why, 0600);
}

// Whether the office can start on the profile: its settings file is missing (a fresh profile)
// or a regular file of a size an office writes. Anything else there (a folder, a pipe, a device,
// a huge file) would stop the office's start or ours (it waits on a pipe, reads a device without
// end): such a profile is passed over.
bool SettingsUsable(const std::string& folder) {
  const core::ReadableFile settings(SettingsFile(folder), kMaxSettingsBytes);
  return settings.ok() || settings.refusal() == core::FileRefusal::kMissing;
}

// When process `pid` started (clock ticks after boot), while it is an office that runs (not one
// ended and not yet reaped); none otherwise. With its pid it names one process: a pid that an
// ended office left and another process took since has another start.
std::optional<unsigned long long> RunningOfficeStart(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  const size_t open = line.find('('), close = line.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close + 2 >= line.size() ||
      line.substr(open + 1, close - open - 1) != "soffice.bin" || line[close + 2] == 'Z') {
    return std::nullopt;
  }
  // The fields after the name, from the state (the 3rd) on; the start is the 22nd.
  std::istringstream fields(line.substr(close + 2));
  std::string field;
  for (int n = 3; n < 22; ++n) fields >> field;
  unsigned long long start = 0;
  if (!(fields >> start)) return std::nullopt;
  return start;
}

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
    lock = OpenProfileLock(folder, true, nullptr);
    // Checked once it is ours: no other program of ours writes the settings meanwhile.
    if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) == 0 && SettingsUsable(folder)) return folder;
    if (lock >= 0) close(lock);
    lock = -1;
  }
  return "";
}

void NoteProfileOffice(int lock, const ProfileOffice& office) {
  const auto since = office.started.time_since_epoch();
  // An office that has ended already is noted with no start of its own: it runs no more.
  const std::string text =
      std::to_string(office.pid) + " " +
      std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count()) + " " +
      std::to_string(RunningOfficeStart(office.pid).value_or(0)) + "\n";
  if (lock < 0 || ftruncate(lock, 0) != 0) return;
  [[maybe_unused]] const ssize_t written = pwrite(lock, text.data(), text.size(), 0);
}

ProfileUse ProbeProfile(const std::string& folder, int& lock) {
  ProfileUse use;
  core::FileRefusal refusal = core::FileRefusal::kNone;
  lock = OpenProfileLock(folder, false, &refusal);
  if (lock < 0) {
    // No lock file, or one no program of ours takes (LockProfile): no program of ours uses it.
    use.idle = refusal == core::FileRefusal::kMissing || refusal == core::FileRefusal::kNotRegular;
    return use;
  }
  if (flock(lock, LOCK_EX | LOCK_NB) == 0) {
    use.idle = true;
    return use;
  }
  char text[64] = {};
  const ssize_t got = pread(lock, text, sizeof text - 1, 0);
  close(lock);
  lock = -1;
  long long pid = 0, nanoseconds = 0;
  unsigned long long start = 0;
  if (got <= 0 || std::sscanf(text, "%lld %lld %llu", &pid, &nanoseconds, &start) != 3 ||
      pid <= 0) {
    return use;
  }
  // The noted office runs still: its pid names the process that started then, no other.
  if (RunningOfficeStart(static_cast<pid_t>(pid)) != start) return use;
  use.office = ProfileOffice{static_cast<pid_t>(pid),
                             std::chrono::system_clock::time_point(
                                 std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                     std::chrono::nanoseconds(nanoseconds)))};
  return use;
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
  const fs::path settingsFile = SettingsFile(profileFolder);
  core::FileRefusal refusal = core::FileRefusal::kNone;
  std::string text = core::ReadSmallFile(settingsFile, kMaxSettingsBytes, &refusal).value_or("");
  const bool made = refusal == core::FileRefusal::kNone;
  // One that is no settings file of an office (LockProfile passes such a profile over) is left.
  if (!made && refusal != core::FileRefusal::kMissing) return;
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
  // Written anew: whatever stood under the name (a pipe would hold the write) goes first.
  fs::remove(staged, error);
  std::ofstream out(staged, std::ios::trunc);
  out << updated;
  out.close();
  if (out) fs::rename(staged, settingsFile, error);
}

}  // namespace sheet::calc
