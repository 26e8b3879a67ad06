#include "spreadsheet/workbook_uno/calc_lock_files.h"

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/file_io.h"

#include "spreadsheet/workbook_uno/calc_documents.h"
#include "spreadsheet/workbook_uno/calc_profile.h"

namespace sheet::calc {

namespace fs = std::filesystem;

namespace {

// A lock file holds one line of a few names (under 1 KB): a larger one is no office's.
constexpr off_t kMaxLockFileBytes = 16 * 1024;

// What a lock file says: one line "name,login,host,time,profile URL;" (a field's ",", ";" or
// "\" written with a "\" before it).
struct LockOwner {
  std::string name;        // the office's user name, often ""
  std::string login;       // the system user
  std::string host;        // the machine
  std::string time;        // when it was taken
  std::string profileUrl;  // the office's profile (its user installation) as a file URL

  bool operator==(const LockOwner&) const = default;
};

std::string ThisLogin() {
  passwd entry{};
  passwd* found = nullptr;
  char buffer[4096];
  if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) != 0 || !found) return "";
  return found->pw_name;
}

// The office writes this machine's name as the network knows it: the host name, or the host
// name with its domain.
bool ThisHost(const std::string& host) {
  char buffer[256] = {};
  if (gethostname(buffer, sizeof buffer - 1) != 0 || host.empty()) return false;
  const std::string ours = buffer;
  return host == ours || host.starts_with(ours + ".") || ours.starts_with(host + ".");
}

// A folder as one name, whichever way it is written (relative, with a closing "/", through a
// link).
fs::path Normal(const std::string& folder) {
  std::error_code error;
  fs::path path = fs::weakly_canonical(fs::absolute(folder), error);
  if (error) path = fs::absolute(folder).lexically_normal();
  if (!path.has_filename()) path = path.parent_path();
  return path;
}

bool SameFolder(const std::string& a, const std::string& b) {
  return !a.empty() && !b.empty() && Normal(a) == Normal(b);
}

// Whether the lock was taken by this user on this machine; the profile folder it names then.
std::string ProfileOfOurs(const LockOwner& owner) {
  if (owner.login != ThisLogin() || !ThisHost(owner.host)) return "";
  return SystemPath(U(owner.profileUrl));
}

// The fields of a lock file's text; none when it does not say five.
std::optional<LockOwner> ParseLockOwner(const std::string& text) {
  std::vector<std::string> fields(1);
  bool ended = false;
  for (size_t i = 0; i < text.size() && !ended; ++i) {
    const char c = text[i];
    if (c == '\\' && i + 1 < text.size()) {
      fields.back() += text[++i];
    } else if (c == ',') {
      fields.emplace_back();
    } else if (c == ';') {
      ended = true;
    } else {
      fields.back() += c;
    }
  }
  if (!ended || fields.size() != 5) return std::nullopt;
  return LockOwner{fields[0], fields[1], fields[2], fields[3], fields[4]};
}

// When the lock file was last written.
std::optional<fs::file_time_type> WriteTime(const fs::path& lock) {
  std::error_code error;
  const fs::file_time_type time = fs::last_write_time(lock, error);
  if (error) return std::nullopt;
  return time;
}

// The moment a lock's time field names ("15.12.2024 09:30", the office's local time, to the
// minute), or none when it names none.
std::optional<std::chrono::system_clock::time_point> NamedTime(const std::string& text) {
  std::tm fields{};
  char rest = 0;
  if (std::sscanf(text.c_str(), "%d.%d.%d %d:%d%c", &fields.tm_mday, &fields.tm_mon,
                  &fields.tm_year, &fields.tm_hour, &fields.tm_min, &rest) != 5) {
    return std::nullopt;
  }
  fields.tm_mon -= 1;
  fields.tm_year -= 1900;
  fields.tm_isdst = -1;
  const std::time_t time = std::mktime(&fields);
  if (time == static_cast<std::time_t>(-1)) return std::nullopt;
  return std::chrono::system_clock::from_time_t(time);
}

// Whether a lock was taken before `started` (so not by the office started then): its file was
// written before, and the time it names, to the minute, is no later (the office's own clock, as
// a check on a file system whose clock runs behind ours).
bool TakenBefore(const LockOwner& owner, fs::file_time_type written,
                 std::chrono::system_clock::time_point started) {
  const std::optional<std::chrono::system_clock::time_point> named = NamedTime(owner.time);
  return named && *named <= started && std::chrono::file_clock::to_sys(written) < started;
}

// The lock file beside `document`.
fs::path LockFileOf(const std::string& document) {
  const fs::path path = fs::absolute(document);
  return path.parent_path() / (".~lock." + path.filename().string() + "#");
}

// The lock file's owner; none when there is no lock file, it does not say five fields, or it is
// no lock file an office could have written (LockFileFault).
std::optional<LockOwner> ReadLockOwner(const fs::path& lockFile) {
  const std::optional<std::string> text = core::ReadSmallFile(lockFile, kMaxLockFileBytes);
  if (!text) return std::nullopt;
  return ParseLockOwner(*text);
}

// Whether the lock was taken by an office of this user on this machine running on `profile`.
bool TakenOnProfile(const LockOwner& owner, const std::string& profile) {
  return SameFolder(ProfileOfOurs(owner), profile);
}

}  // namespace

bool LockUnusable(const std::string& document) {
  const fs::path lock = LockFileOf(document);
  std::error_code error;
  // A link that leads nowhere is there too: the office could neither take nor read it.
  if (!fs::exists(fs::symlink_status(lock, error))) return false;
  return !core::ReadableFile(lock, kMaxLockFileBytes).ok();
}

void RemoveLocksLeftOn(const std::vector<std::string>& documents, const std::string& profile) {
  for (const std::string& document : documents) {
    if (document.empty()) continue;  // one that never had a file
    const fs::path lock = LockFileOf(document);
    const std::optional<LockOwner> owner = ReadLockOwner(lock);
    std::error_code error;
    if (owner && TakenOnProfile(*owner, profile)) fs::remove(lock, error);
  }
}

bool RemoveStaleLock(const std::string& document, const std::string& base,
                     const std::string& ownProfile) {
  const fs::path lock = LockFileOf(document);
  const std::optional<LockOwner> owner = ReadLockOwner(lock);
  const std::optional<fs::file_time_type> written = WriteTime(lock);
  if (!owner || !written) return false;
  const std::string folder = ProfileOfOurs(*owner);
  // A lock of our own office's profile is the office's own: it knows it as such.
  if (folder.empty() || SameFolder(folder, ownProfile)) return false;
  for (const std::string& profile : ProfileFolders(base)) {
    if (!SameFolder(folder, profile)) continue;
    int held = -1;  // an idle profile is held while the lock goes: no office starts on it
    const ProfileUse use = ProbeProfile(profile, held);
    const bool stale =
        use.idle || !use.office || TakenBefore(*owner, *written, use.office->started);
    // Removed only as read: not one that an office took meanwhile.
    std::error_code error;
    const bool removed = stale && ReadLockOwner(lock) == owner && WriteTime(lock) == written &&
                         fs::remove(lock, error);
    if (held >= 0) close(held);
    return removed;
  }
  return false;
}

}  // namespace sheet::calc
