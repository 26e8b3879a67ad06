/*
 * Reads and words the lock file an office keeps beside a workbook. LockFileOf names the file,
 * ReadLockText reads it within a size cap, and ParseLockOwner splits its line into fields.
 * LockHolderSaid turns those fields into one Chinese clause, using Shown to bound each field's
 * width, TimeSaid to reformat the time and IsThisMachine to mark the local host. The two message
 * builders add that clause, closed with "。", only when it has text.
 */
#include "spreadsheet/workbook/lock_file.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/file_io.h"
#include "core/report.h"
#include "core/utf8_char.h"

namespace sheet {

namespace {

// How much of a field a message shows, in character cells (a Chinese character takes two): a
// lock is anyone's text, and the message has two lines of room.
constexpr int kNameCells = 20;
constexpr int kHostCells = 24;
constexpr int kTimeCells = 20;

// A field as a message shows it: without control characters or blanks at its ends, and cut
// after `cells` cells with "…".
std::string Shown(const std::string& field, int cells) {
  // Drops bytes below 0x20 and DEL; UTF-8 lead and continuation bytes are all 0x80 or above, so
  // multibyte characters survive.
  std::string clean;
  for (const char c : field) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) clean += c;
  }
  const size_t first = clean.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  clean = clean.substr(first, clean.find_last_not_of(' ') - first + 1);
  if (core::CellWidth(clean) <= cells) return clean;
  std::string cut;
  // Adds whole UTF-8 characters while the cut stays within cells-1, keeping one cell for the "…";
  // with cells 20, ten two-cell characters would need 20 > 19, so nine are kept.
  for (size_t i = 0; i < clean.size();) {
    const size_t length =
        std::min(core::Utf8CharBytes(static_cast<unsigned char>(clean[i])), clean.size() - i);
    const std::string next = clean.substr(i, length);
    if (core::CellWidth(cut + next) > cells - 1) break;
    cut += next;
    i += length;
  }
  return cut + "…";
}

// Who took the lock: the office's user name where it has one (the person's), else the system
// user.
std::string Holder(const LockOwner& owner) {
  const std::string name = Shown(owner.name, kNameCells);
  // Falls back to the login when the user name cleans to nothing.
  return name.empty() ? Shown(owner.login, kNameCells) : name;
}

std::string TimeSaid(const std::string& time) {
  if (const std::optional<std::tm> named = LockTime(time)) {
    char text[64];  // room for any int the compiler cannot rule out
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", named->tm_year + 1900,
                  named->tm_mon + 1, named->tm_mday, named->tm_hour, named->tm_min);
    return text;
  }
  // A time that does not parse is still shown, as cleaned text.
  return Shown(time, kTimeCells);
}

// The lock's words as a sentence of a message, or nothing.
std::string HolderSentence(const std::optional<std::string>& lockText) {
  const std::string said = LockHolderSaid(lockText);
  return said.empty() ? "" : said + "。";
}

}  // namespace

std::filesystem::path LockFileOf(const std::string& document) {
  const std::filesystem::path path = std::filesystem::absolute(document);
  return path.parent_path() / (".~lock." + path.filename().string() + "#");
}

std::optional<LockOwner> ParseLockOwner(std::string_view text) {
  // Starts with one field, so text without a comma gives a single field and is refused below.
  std::vector<std::string> fields(1);
  bool ended = false;
  for (size_t i = 0; i < text.size() && !ended; ++i) {
    const char c = text[i];
    // A backslash takes the next character literally; one at the very end is kept as itself.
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
  if (fields.size() < 2) return std::nullopt;
  // "a,b,c;" ends properly but has three fields, so it is incomplete and padded with two empty
  // fields; fields beyond five are dropped.
  const bool complete = ended && fields.size() == 5;
  fields.resize(std::max<size_t>(fields.size(), 5));
  return LockOwner{fields[0], fields[1], fields[2], fields[3], fields[4], complete};
}

std::optional<std::string> ReadLockText(const std::string& document) {
  return core::ReadSmallFile(LockFileOf(document), kMaxLockFileBytes);
}

bool IsThisMachine(const std::string& host) {
  char buffer[256] = {};
  // Leaving the last byte zero keeps the name terminated even when gethostname truncates; an empty
  // host never matches.
  if (gethostname(buffer, sizeof buffer - 1) != 0 || host.empty()) return false;
  const std::string ours = buffer;
  // Either side may be the short form of the other's dotted name: "pc" matches "pc.lab".
  return host == ours || host.starts_with(ours + ".") || ours.starts_with(host + ".");
}

std::optional<std::tm> LockTime(const std::string& text) {
  std::tm fields{};
  char rest = 0;
  // The trailing %c catches text after the minutes: that makes six conversions, so only exactly
  // five pass.
  if (std::sscanf(text.c_str(), "%d.%d.%d %d:%d%c", &fields.tm_mday, &fields.tm_mon,
                  &fields.tm_year, &fields.tm_hour, &fields.tm_min, &rest) != 5) {
    return std::nullopt;
  }
  if (fields.tm_mday < 1 || fields.tm_mday > 31 || fields.tm_mon < 1 || fields.tm_mon > 12 ||
      fields.tm_year < 1900 || fields.tm_year > 9999 || fields.tm_hour < 0 || fields.tm_hour > 23 ||
      fields.tm_min < 0 || fields.tm_min > 59) {
    return std::nullopt;
  }
  // Turns the values into std::tm's offsets (month from 0, years since 1900); tm_isdst -1 leaves
  // daylight saving to mktime.
  fields.tm_mon -= 1;
  fields.tm_year -= 1900;
  fields.tm_isdst = -1;
  return fields;
}

std::string LockHolderSaid(const std::optional<std::string>& lockText) {
  if (!lockText) return "";
  // Whitespace-only text is reported as empty, apart from text that does not parse.
  if (lockText->find_first_not_of(" \t\r\n") == std::string::npos) return "锁定文件是空的";
  const std::optional<LockOwner> owner = ParseLockOwner(*lockText);
  if (!owner) return "锁定文件已损坏，读不出锁定者";
  std::vector<std::string> parts;
  if (const std::string who = Holder(*owner); !who.empty()) parts.push_back("锁定者 " + who);
  if (const std::string host = Shown(owner->host, kHostCells); !host.empty())
    parts.push_back("计算机 " + host + (IsThisMachine(owner->host) ? "（本机）" : ""));
  if (const std::string time = TimeSaid(owner->time); !time.empty())
    parts.push_back("锁定于 " + time);
  // Reached when name, login, host and time all clean to nothing.
  if (parts.empty()) return "锁定文件没有写明锁定者";
  std::string said = parts.front();
  for (size_t i = 1; i < parts.size(); ++i) said += "，" + parts[i];
  return said;
}

std::string ForeignLockNote(const std::optional<std::string>& lockText) {
  return "该EXCEL工作表已被锁定，已以只读方式打开。" + HolderSentence(lockText) +
         "要保存修改，请另存为新的编号";
}

std::string ForeignLockWriteBackMessage(const std::string& path,
                                        const std::optional<std::string>& lockText) {
  return "工作簿 " + path + " 已被锁定，结果没有写入。" + HolderSentence(lockText) +
         "请用“数据输入”只读打开，另存为新的编号后再求解";
}

}  // namespace sheet
