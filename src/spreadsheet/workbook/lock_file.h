// The lock file an office keeps beside a workbook it shows for editing (".~lock.NAME#"), and
// what the messages say of a lock another office holds. LibreOffice writes one line
// "name,login,host,time,profile URL;": the office's user name (often empty), the system user,
// the machine, when it was taken ("01.02.2024 10:11", local time) and the office's profile as a
// file URL; a field's ",", ";" or "\" is written with a "\" before it. An office that is gone
// (killed, crashed, its machine switched off) leaves its lock behind, so a lock says who took
// the workbook, where and when, never that a program still holds it: the messages say so, and
// the ways on (the workbook read-only, saved under a new number), never "close it". Qt-free.
#pragma once

#include <sys/types.h>

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sheet {

// A lock file holds one line of a few names (under 1 KB): a larger one is no office's.
inline constexpr off_t kMaxLockFileBytes = 16 * 1024;

// The fields of a lock line, as far as it has them ("" for those it lacks).
struct LockOwner {
  std::string name;        // the office's user name, often ""
  std::string login;       // the system user
  std::string host;        // the machine
  std::string time;        // when it was taken
  std::string profileUrl;  // the office's profile (its user installation) as a file URL
  // All five fields and the closing ";": a line an office wrote whole.
  bool complete = false;

  bool operator==(const LockOwner&) const = default;
};

// The lock file beside `document`.
std::filesystem::path LockFileOf(const std::string& document);

// The fields of a lock file's text; none when it is no lock line (no "," before its end).
std::optional<LockOwner> ParseLockOwner(std::string_view text);

// The text of the lock file beside `document`, read only when it is a regular file of at most
// kMaxLockFileBytes; none otherwise (no lock file, a folder, a pipe, a device, a huge file).
std::optional<std::string> ReadLockText(const std::string& document);

// Whether `host`, as a lock names it, is this machine (its name, or its name with its domain).
bool IsThisMachine(const std::string& host);

// The moment a lock's time field names ("01.02.2024 10:11": day, month, year, hours, minutes),
// fields of a std::tm (tm_isdst -1: as the local clock has it then); none when it names none.
std::optional<std::tm> LockTime(const std::string& text);

// What the lock says of who took the workbook, where and when, as a message says it:
// "锁定者 张三，计算机 labpc-17，锁定于 2024-02-01 10:11" (the office's user name, else the system
// user; a field the lock lacks is left out; this machine is marked "（本机）"); or what is wrong
// with it: empty, damaged, naming no one. "" when no lock text could be read.
std::string LockHolderSaid(const std::optional<std::string>& lockText);

// The note of a workbook opened read-only because another office's lock stands beside it, with
// what that lock said when it was read (`lockText`, as ReadLockText gives it).
std::string ForeignLockNote(const std::optional<std::string>& lockText);

// A solve that writes into the workbook at `path`, refused because another office's lock stands
// beside it (the workbook opened read-only): nothing is written.
std::string ForeignLockWriteBackMessage(const std::string& path,
                                        const std::optional<std::string>& lockText);

}  // namespace sheet
