#include "spreadsheet/workbook_uno/calc_lock_files.h"

#include <pwd.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <system_error>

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

}  // namespace

fs::path LockFileOf(const std::string& document) {
  const fs::path path = fs::absolute(document);
  return path.parent_path() / (".~lock." + path.filename().string() + "#");
}

std::optional<LockOwner> ReadLockOwner(const fs::path& lockFile) {
  std::ifstream in(lockFile, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ParseLockOwner(text);
}

bool TakenOnProfile(const LockOwner& owner, const std::string& profile) {
  return SameFolder(ProfileOfOurs(owner), profile);
}

void RemoveLocksLeftOn(const std::vector<std::string>& documents, const std::string& profile) {
  for (const std::string& document : documents) {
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
  if (!owner) return false;
  const std::string folder = ProfileOfOurs(*owner);
  // A lock of our own office's profile is the office's own: it knows it as such.
  if (folder.empty() || SameFolder(folder, ownProfile)) return false;
  for (const std::string& profile : ProfileFolders(base)) {
    if (!SameFolder(folder, profile)) continue;
    // Held while the lock goes, so no office of ours starts on that profile meanwhile.
    int held = -1;
    if (!LockIdleProfile(profile, held)) return false;
    const std::optional<LockOwner> still = ReadLockOwner(lock);
    std::error_code error;
    const bool removed = still == owner && fs::remove(lock, error);
    if (held >= 0) close(held);
    return removed;
  }
  return false;
}

}  // namespace sheet::calc
