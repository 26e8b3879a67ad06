#include "core/slot_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/codepage.h"
#include "core/file_io.h"

namespace core {
namespace {

constexpr int kFields = 5;
constexpr int64_t kRecordSize = kRecordBytes;

std::string OpenFailure(const std::filesystem::path& path, std::string_view why) {
  return "无法打开数据文件 " + path.string() + "（" + std::string(why) + "）";
}

std::string OpenFailure(const std::filesystem::path& path, int err) {
  return OpenFailure(path, FileErrorSaid(err));
}

// A record whose counts run past it: the file is damaged there, and nothing of the record is
// read. Said without the record's number, which means nothing to a student.
std::string Damaged(const std::filesystem::path& path) {
  return "数据文件 " + path.string() + " 已损坏（有一部分数据不完整），无法读出";
}

std::string ReadFailed(const std::filesystem::path& path, std::string_view why) {
  return "读取数据文件 " + path.string() + " 失败（" + std::string(why) + "）";
}

// A save refused before the file is touched; the same close as the other refused saves.
SlotError NotSaved(const std::filesystem::path& path, std::string_view why, int record,
                   int field = -1) {
  return SlotError{"无法存盘：" + std::string(why) + "，数据文件 " + path.string() +
                       " 没有改动（输入的数据仍在屏幕上）",
                   record, field};
}

// Closes the descriptor when the operation ends, whichever way it ends.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Closes now and reports the result (a delayed write error can show up here).
  int close() {
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc;
  }

 private:
  int fd_;
};

off_t RecordOffset(int n) {
  return static_cast<off_t>((static_cast<int64_t>(n) - 1) * kRecordSize);
}

// A slot file opened for writing that is larger than a slot file can be: refused before a byte
// of it is copied (a save copies the whole file).
std::optional<std::string> TooLargeFault(int fd, const std::filesystem::path& path) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return OpenFailure(path, errno);
  if (st.st_size > kMaxSlotFileBytes) return OpenFailure(path, TooLargeSaid(kMaxSlotFileBytes));
  return std::nullopt;
}

// Why a slot file opened for reading was refused; a missing one is said by the errno (a slot
// never saved is created, so what is missing is its folder: "文件夹不存在").
std::string ReadRefused(const std::filesystem::path& path, const ReadableFile& file) {
  return OpenFailure(path, file.refusal() == FileRefusal::kMissing ? FileErrorSaid(file.error())
                                                                   : RefusalSaid(file));
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A save that the file or its folder refuses: which of the two is read-only, and that the
// typed data were not saved.
// A save that failed part-way; the file keeps what it held before.
SlotError Unsaved(const std::filesystem::path& path, int err) {
  return SlotError{"无法存盘：写入数据文件 " + path.string() + " 失败（" + FileErrorSaid(err) +
                   "），文件保持原样，数据没有写入（输入的数据仍在屏幕上）"};
}

// A folder that refuses new files while the file itself may be written (a shared file in a
// locked folder): the records go into the file where they stand, after its whole new size is
// reserved, so a full disk still refuses the save before a byte changes. Only this path can
// leave a mixture of old and new records, if the program dies or the disk fails mid-way.
std::optional<SlotError> WriteInPlace(const std::filesystem::path& path, int fd, off_t newSize,
                                      const std::vector<BytePatch>& patches) {
  if (const int err = ReserveBytes(fd, newSize)) return Unsaved(path, err);
  for (const BytePatch& patch : patches) {
    if (!WriteAt(fd, patch.data, patch.size, patch.offset)) return Unsaved(path, errno);
  }
  if (::fdatasync(fd) != 0 && errno != EINVAL && errno != EROFS) return Unsaved(path, errno);
  return std::nullopt;
}

SlotError SaveRefused(const std::filesystem::path& path, int err) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  // Asked with the effective ids, as the refused open was.
  const bool folderWritable = ::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0;
  const bool fileExists = ::faccessat(AT_FDCWD, path.c_str(), F_OK, AT_EACCESS) == 0;
  std::string what;
  if (err == EROFS) {
    what = "文件夹 " + folder.string() + " 在只读的磁盘上";
  } else if (fileExists && folderWritable) {
    what = "数据文件 " + path.string() + " 是只读的";
  } else {
    what = "文件夹 " + folder.string() + " 是只读的";
  }
  return SlotError{"无法存盘：" + what + "，数据没有写入文件（输入的数据仍在屏幕上）"};
}

}  // namespace

std::string SlotDigit(int slot) {
  // The second character of the number's text (" 5" -> "5"): the first digit of its
  // magnitude. Callers pass 0 to 5.
  const long long magnitude = slot < 0 ? -static_cast<long long>(slot) : slot;
  return std::string(1, std::to_string(magnitude).front());
}

std::optional<std::string> TypedFileNumber(std::string_view typed) {
  size_t begin = 0;
  size_t end = typed.size();
  while (begin < end && IsBlank(typed[begin])) ++begin;
  while (end > begin && IsBlank(typed[end - 1])) --end;
  if (begin == end) return std::nullopt;
  int value = 0;
  for (size_t i = begin; i < end; ++i) {
    const char c = typed[i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > kMaxTypedFileNumber) return std::nullopt;  // stops before any overflow
  }
  if (value < 1) return std::nullopt;
  return std::to_string(value);
}

std::optional<std::string> TypedFileCode(std::string_view typed) {
  size_t begin = 0;
  size_t end = typed.size();
  while (begin < end && IsBlank(typed[begin])) ++begin;
  while (end > begin && IsBlank(typed[end - 1])) --end;
  if (end - begin < 1 || end - begin > 2) return std::nullopt;
  for (size_t i = begin; i < end; ++i) {
    const char c = typed[i];
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!alnum) return std::nullopt;
  }
  return std::string(typed.substr(begin, end - begin));
}

std::filesystem::path SlotFilePath(const std::filesystem::path& folder, std::string_view stem,
                                   std::string_view slotText) {
  // Some stems are written with a leading backslash ("\DT").
  while (!stem.empty() && (stem.front() == '\\' || stem.front() == '/')) stem.remove_prefix(1);
  std::string name(stem);
  name += slotText;
  name += ".dat";
  return folder / name;
}

namespace {

// The record codec; a problem comes back as the field where it lies.
std::optional<int> Encode(const Record& record, std::array<uint8_t, kRecordBytes>& out) {
  out.fill(0);
  size_t pos = 0;
  for (int f = 0; f < kFields; ++f) {
    const std::string bytes = Utf8ToCp936(record[static_cast<size_t>(f)]);
    // Room left for this field's count and text, keeping two bytes for each later count.
    const size_t laterCounts = static_cast<size_t>(kFields - 1 - f) * 2;
    if (pos + 2 + bytes.size() + laterCounts > static_cast<size_t>(kRecordBytes)) return f;
    out[pos] = static_cast<uint8_t>(bytes.size() & 0xFF);
    out[pos + 1] = static_cast<uint8_t>((bytes.size() >> 8) & 0xFF);
    pos += 2;
    std::memcpy(out.data() + pos, bytes.data(), bytes.size());
    pos += bytes.size();
  }
  return std::nullopt;
}

std::optional<int> Decode(const uint8_t* bytes, size_t size, Record& out) {
  for (auto& text : out) text.clear();
  // Only the record's own 128 bytes count, however much the caller hands over.
  const size_t limit = std::min(size, static_cast<size_t>(kRecordBytes));
  size_t pos = 0;
  for (int f = 0; f < kFields; ++f) {
    size_t count = 0;
    if (pos + 2 <= limit) {
      count = static_cast<size_t>(bytes[pos]) | (static_cast<size_t>(bytes[pos + 1]) << 8);
    }
    if (pos + 2 > limit || count > limit - pos - 2) {
      for (auto& text : out) text.clear();
      return f;
    }
    pos += 2;
    out[static_cast<size_t>(f)] =
        Cp936ToUtf8(std::string_view(reinterpret_cast<const char*>(bytes + pos), count));
    pos += count;
  }
  return std::nullopt;
}

// The bytes the five texts and their counts take.
size_t RecordSize(const Record& record) {
  size_t size = static_cast<size_t>(kFields) * 2;
  for (const std::string& text : record) size += Utf8ToCp936(text).size();
  return size;
}

}  // namespace

size_t FieldRoom(const Record& record, unsigned fields) {
  size_t used = static_cast<size_t>(kFields) * 2;
  size_t sharing = 0;
  for (int f = 0; f < kFields; ++f) {
    if (fields & (1u << f)) {
      ++sharing;
    } else {
      used += Utf8ToCp936(record[static_cast<size_t>(f)]).size();
    }
  }
  if (sharing == 0 || used >= static_cast<size_t>(kRecordBytes)) return 0;
  return (static_cast<size_t>(kRecordBytes) - used) / sharing;
}

std::optional<SlotError> EncodeRecord(const Record& record,
                                      std::array<uint8_t, kRecordBytes>& out) {
  if (const std::optional<int> field = Encode(record, out)) {
    return SlotError{"文字太长，存不下：五项文字连同长度共需 " +
                         std::to_string(RecordSize(record)) + " 字节，最多 " +
                         std::to_string(kRecordBytes) + " 字节",
                     0, *field};
  }
  return std::nullopt;
}

std::optional<SlotError> DecodeRecord(const uint8_t* bytes, size_t size, Record& out) {
  if (const std::optional<int> field = Decode(bytes, size, out)) {
    return SlotError{"数据已损坏（有一部分数据不完整）", 0, *field};
  }
  return std::nullopt;
}

std::optional<SlotFile> SlotFile::Open(const std::filesystem::path& path, SlotError* error,
                                       SlotAccess access) {
  // Without blocking: opening a named pipe for reading would wait for a writer forever.
  ReadableFile file(path, kMaxSlotFileBytes);
  if (file.refusal() == FileRefusal::kMissing && access == SlotAccess::kUse) {
    // A slot never saved yet: created empty, so it reads as empty records.
    FileRefusal refusal = FileRefusal::kNone;
    Fd created(OpenRegularFile(path, O_RDWR | O_CREAT, &refusal));
    if (created.get() < 0) {
      const int err = errno;
      if (error) {
        *error = SlotError{refusal == FileRefusal::kNotRegular ? OpenFailure(path, kNotARegularFile)
                                                               : OpenFailure(path, err)};
      }
      return std::nullopt;
    }
    file = ReadableFile(path, kMaxSlotFileBytes);
  }
  if (!file.ok()) {
    if (error) *error = SlotError{ReadRefused(path, file)};
    return std::nullopt;
  }
  return SlotFile(path);
}

std::optional<Record> SlotFile::Read(int n, SlotError* error) const {
  if (n < 1) {
    if (error) *error = SlotError{ReadFailed(path_, "要读的位置不在文件中"), n};
    return std::nullopt;
  }
  const ReadableFile file(path_, kMaxSlotFileBytes);
  if (!file.ok()) {
    if (error) *error = SlotError{ReadRefused(path_, file)};
    return std::nullopt;
  }
  std::array<uint8_t, kRecordBytes> buffer{};
  const ssize_t got = ReadAt(file.fd(), buffer.data(), buffer.size(), RecordOffset(n));
  if (got < 0) {
    if (error) *error = SlotError{ReadFailed(path_, FileErrorSaid(errno)), n};
    return std::nullopt;
  }
  Record record;
  if (got == 0) return record;  // past the end: five empty texts
  if (const std::optional<int> field = Decode(buffer.data(), static_cast<size_t>(got), record)) {
    if (error) *error = SlotError{Damaged(path_), n, *field};
    return std::nullopt;
  }
  return record;
}

std::optional<SlotError> SlotFile::Write(const std::vector<std::pair<int, Record>>& records) {
  // Encode and check every record before the file is touched.
  std::vector<std::array<uint8_t, kRecordBytes>> encoded(records.size());
  for (size_t i = 0; i < records.size(); ++i) {
    const int n = records[i].first;
    if (n < 1) return NotSaved(path_, "要写的位置不在文件中", n);
    if (const std::optional<int> field = Encode(records[i].second, encoded[i])) {
      return NotSaved(path_, "输入的文字太长，存不下", n, *field);
    }
  }
  if (records.empty()) return std::nullopt;

  // Opening for writing is the permission check, and creates a slot never saved yet; anything
  // but a regular file is refused before it is opened (opening a device can act on it).
  FileRefusal refusal = FileRefusal::kNone;
  Fd fd(OpenRegularFile(path_, O_RDWR | O_CREAT, &refusal));
  if (fd.get() < 0) {
    const int err = errno;
    if (refusal == FileRefusal::kNotRegular) {
      return SlotError{OpenFailure(path_, kNotARegularFile) + "，未存盘"};
    }
    if (err == EACCES || err == EPERM || err == EROFS) return SaveRefused(path_, err);
    return SlotError{OpenFailure(path_, err) + "，未存盘"};
  }
  if (const std::optional<std::string> fault = TooLargeFault(fd.get(), path_)) {
    return SlotError{*fault + "，未存盘"};
  }

  // Records past the end extend the file; the bytes between read as zero records (five
  // empty texts). The file is never shortened.
  off_t newSize = 0;
  std::vector<BytePatch> patches;
  patches.reserve(records.size());
  for (size_t i = 0; i < records.size(); ++i) {
    const off_t offset = RecordOffset(records[i].first);
    patches.push_back({offset, encoded[i].data(), encoded[i].size()});
    newSize = std::max(newSize, offset + static_cast<off_t>(kRecordBytes));
  }
  const ReplaceOutcome replaced = ReplaceInOneStep(path_, fd.get(), newSize, patches);
  if (replaced.error == 0) return std::nullopt;
  if (!replaced.folderRefused) return Unsaved(path_, replaced.error);
  return WriteInPlace(path_, fd.get(), newSize, patches);
}

int SlotFile::RecordCount() const {
  struct stat st {};
  if (::stat(path_.c_str(), &st) != 0 || st.st_size < 0) return 0;
  const int64_t count = static_cast<int64_t>(st.st_size) / kRecordSize;
  return count > INT32_MAX ? INT32_MAX : static_cast<int>(count);
}

std::optional<SlotError> ReadCells(const SlotFile& file, int lastRecord,
                                   std::vector<std::string>& cells) {
  const size_t needed =
      lastRecord >= 2 ? static_cast<size_t>(5) * static_cast<size_t>(lastRecord - 1) + 1 : 1;
  if (cells.size() < needed) cells.resize(needed);
  std::optional<SlotError> first;
  for (int k = 2; k <= lastRecord; ++k) {
    SlotError error;
    std::optional<Record> record = file.Read(k, &error);
    for (int f = 0; f < kFields; ++f) {
      const size_t box =
          static_cast<size_t>(5) * static_cast<size_t>(k) - 9 + static_cast<size_t>(f);
      cells[box] = record ? std::move((*record)[static_cast<size_t>(f)]) : std::string();
    }
    if (!record && !first) first = error;
  }
  return first;
}

std::optional<StoredEntry> ReadStoredEntry(const SlotFile& file, int lastRecord, int lastBox,
                                           SlotError* error) {
  SlotError local;
  SlotError* err = error ? error : &local;
  std::optional<Record> header = file.Read(1, err);
  if (!header) return std::nullopt;
  StoredEntry entry{std::move(*header), {}};
  if (const std::optional<SlotError> failure = ReadCells(file, lastRecord, entry.boxes)) {
    *err = *failure;
    return std::nullopt;
  }
  entry.boxes.resize(static_cast<size_t>(lastBox) + 1);
  return entry;
}

std::vector<std::pair<int, Record>> CellRecords(const Record& header,
                                                const std::vector<std::string>& cells,
                                                int lastRecord) {
  std::vector<std::pair<int, Record>> records;
  records.emplace_back(1, header);
  for (int k = 2; k <= lastRecord; ++k) {
    Record record;
    for (int f = 0; f < kFields; ++f) {
      const size_t box =
          static_cast<size_t>(5) * static_cast<size_t>(k) - 9 + static_cast<size_t>(f);
      if (box < cells.size()) record[static_cast<size_t>(f)] = cells[box];
    }
    records.emplace_back(k, std::move(record));
  }
  return records;
}

}  // namespace core
