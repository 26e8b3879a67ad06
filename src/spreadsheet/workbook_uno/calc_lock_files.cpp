#include "spreadsheet/workbook_uno/calc_lock_files.h"

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/file_io.h"

#include "spreadsheet/workbook/lock_file.h"
#include "spreadsheet/workbook_uno/calc_documents.h"
#include "spreadsheet/workbook_uno/calc_profile.h"

namespace sheet::calc {

namespace fs = std::filesystem;

namespace {

std::string ThisLogin() {
  passwd entry{};
  passwd* found = nullptr;
  char buffer[4096];
  if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) != 0 || !found) return "";
  return found->pw_name;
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
  if (owner.login != ThisLogin() || !IsThisMachine(owner.host)) return "";
  return SystemPath(U(owner.profileUrl));
}

// When the lock file was last written.
std::optional<fs::file_time_type> WriteTime(const fs::path& lock) {
  std::error_code error;
  const fs::file_time_type time = fs::last_write_time(lock, error);
  if (error) return std::nullopt;
  return time;
}

// The moment a lock's time field names (to the minute, the office's local time), or none.
std::optional<std::chrono::system_clock::time_point> NamedTime(const std::string& text) {
  std::optional<std::tm> fields = LockTime(text);
  if (!fields) return std::nullopt;
  const std::time_t time = std::mktime(&*fields);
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

// The lock file's owner; none when there is no lock file, it is no line an office wrote whole,
// or it is no lock file an office could have written.
std::optional<LockOwner> ReadLockOwner(const std::string& document) {
  const std::optional<std::string> text = ReadLockText(document);
  std::optional<LockOwner> owner = text ? ParseLockOwner(*text) : std::nullopt;
  if (!owner || !owner->complete) return std::nullopt;
  return owner;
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

std::optional<std::string> DamagedLockText(const std::string& document) {
  std::optional<std::string> text = ReadLockText(document);
  if (!text) return std::nullopt;
  const std::optional<LockOwner> owner = ParseLockOwner(*text);
  if (owner && owner->complete) return std::nullopt;
  return text;
}

void RemoveLocksLeftOn(const std::vector<std::string>& documents, const std::string& profile) {
  for (const std::string& document : documents) {
    if (document.empty()) continue;  // one that never had a file
    const std::optional<LockOwner> owner = ReadLockOwner(document);
    std::error_code error;
    const fs::path lock = LockFileOf(document);
    if (owner && TakenOnProfile(*owner, profile)) fs::remove(lock, error);
  }
}

bool RemoveStaleLock(const std::string& document, const std::string& base,
                     const std::string& ownProfile) {
  const fs::path lock = LockFileOf(document);
  const std::optional<LockOwner> owner = ReadLockOwner(document);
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
    const bool removed = stale && ReadLockOwner(document) == owner && WriteTime(lock) == written &&
                         fs::remove(lock, error);
    if (held >= 0) close(held);
    return removed;
  }
  return false;
}

}  // namespace sheet::calc
