// File input and output that the slot files build on: positioned reads and writes of a whole
// buffer (retrying on interruption), reserving a file's blocks, and storing a file's new bytes
// in one step; and opening a file that a program reads beside itself or in its office profile
// (a lock file, a picture, a workbook) only when it is a regular file of a bounded size.
//
// Storing in one step: the new contents (the old bytes with some ranges
// overwritten, never shorter) are written into a hidden file beside the file, reach the disk,
// and then take the file's name in one rename. Whatever stops the save part-way (a full disk,
// a quota, an I/O error, the program killed, a power loss) leaves the file with all its old
// bytes or all its new ones, never a mixture; at worst a hidden ".NAME.XXXXXX" file stays
// beside it (after a SIGKILL or a power loss: a program ending on a signal it handles removes
// the hidden file it was writing, see unfinished_files.h).
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Why a path that is not a regular file (a pipe, a device, a folder) is refused, as every
// message that names such a file says it.
inline constexpr std::string_view kNotARegularFile = "这不是一个普通文件";

// Why a file was not opened for reading (ReadableFile).
enum class FileRefusal {
  kNone,
  kMissing,     // no file of that name (nor the folder it would be in)
  kNotRegular,  // a folder, a named pipe, a device, a socket: kNotARegularFile
  kTooLarge,    // a regular file larger than its reader takes
  kUnreadable,  // there, but it cannot be opened or read (permissions, an I/O error)
};

// Opens `path` with `flags` (O_RDONLY, or O_RDWR; O_CREAT makes a missing file with `mode`)
// only when it is a regular file, or with O_CREAT not there yet. Anything else is looked at,
// never opened (opening a device can act on it); the open never waits (O_NONBLOCK: a named pipe
// with no writer); and the descriptor is checked again, so a name that changed hands meanwhile
// is no way around the check. The descriptor (close-on-exec), or -1 with `why` set: kMissing or
// kUnreadable with errno kept, or kNotRegular.
int OpenRegularFile(const std::filesystem::path& path, int flags, FileRefusal* why,
                    mode_t mode = 0666);

// A file opened for reading only when it is a regular file of at most `maxBytes`. Nothing else
// is ever opened (opening a device can act on it), and nothing waits: the file is opened without
// blocking (a named pipe with no writer) and checked again on the open descriptor, so a name
// that changed meanwhile is no way around the checks. Closed when it goes.
class ReadableFile {
 public:
  ReadableFile(const std::filesystem::path& path, off_t maxBytes);
  ~ReadableFile();
  ReadableFile(ReadableFile&& other) noexcept;
  ReadableFile& operator=(ReadableFile&& other) noexcept;
  ReadableFile(const ReadableFile&) = delete;
  ReadableFile& operator=(const ReadableFile&) = delete;

  bool ok() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  off_t size() const { return size_; }  // as it was when opened
  FileRefusal refusal() const { return refusal_; }
  int error() const { return error_; }  // the errno of kMissing or kUnreadable
  off_t maxBytes() const { return maxBytes_; }

  // The whole file: at most maxBytes bytes, read from the open descriptor (a file that has
  // grown past them meanwhile is refused as too large). Sets refusal() when it fails.
  std::optional<std::string> readAll();

 private:
  void refuse(FileRefusal refusal, int error);

  int fd_ = -1;
  off_t size_ = 0;
  off_t maxBytes_ = 0;
  FileRefusal refusal_ = FileRefusal::kNone;
  int error_ = 0;
};

// The whole of a regular file of at most `maxBytes` (ReadableFile); nullopt otherwise, with
// the file's refusal in `why` when given.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& path, off_t maxBytes,
                                         FileRefusal* why = nullptr);

// A size as a message says it: "16 KB", "64 MB" (whole units of 1024).
std::string SizeSaid(off_t bytes);
// A file refused for its size, as a message says it in brackets: "文件过大，超过 16 MB".
std::string TooLargeSaid(off_t maxBytes);
// The reason for a failed file call, in words the user can act on: "没有访问权限".
std::string FileErrorSaid(int err);
// Why a file was refused, as a message says it in brackets after the file's name:
// kNotARegularFile, "文件过大，超过 16 KB", or the reason of the error.
std::string RefusalSaid(const ReadableFile& file);

// Reads up to `size` bytes at `offset`; returns the count read (less at the end of the file)
// or -1 with errno set.
ssize_t ReadAt(int fd, uint8_t* out, size_t size, off_t offset);
// Writes all `size` bytes at `offset`; false with errno set when it cannot.
bool WriteAt(int fd, const uint8_t* data, size_t size, off_t offset);

struct BytePatch {
  off_t offset = 0;
  const uint8_t* data = nullptr;
  size_t size = 0;
};

struct ReplaceOutcome {
  int error = 0;  // 0, or the errno of the step that failed
  // The folder refused the hidden file (read-only folder, no permission to create): nothing
  // was changed, and the caller may write in place instead.
  bool folderRefused = false;
};

// `fd` is the file `path` open for reading; its bytes are copied into the new file, padded
// with zero bytes up to `newSize` when shorter, and the patches written over them. The new
// file keeps the old one's permissions (and, where allowed, its owner). A symbolic link is
// followed: the file it names is replaced, the link stays.
ReplaceOutcome ReplaceInOneStep(const std::filesystem::path& path, int fd, off_t newSize,
                                const std::vector<BytePatch>& patches);

// Reserves the disk blocks for bytes 0..size of an open file before anything is written, so a
// full disk refuses the save before it changes a byte. Returns 0 or an errno; a file system
// that cannot reserve (EOPNOTSUPP) counts as success.
int ReserveBytes(int fd, off_t size);

}  // namespace core
