/*
 * Reads small regular files under a byte limit and replaces a file by writing a new copy beside
 * it, with Chinese messages for the errors. OpenRegularFile checks the path with stat before
 * opening and with fstat after, refusing anything but a regular file. ReadableFile wraps that
 * descriptor and keeps the refusal and errno, which readAll and RefusalSaid then use.
 * ReplaceInOneStep copies an open file into a hidden sibling, applies byte patches, syncs it and
 * renames it over the target. ReadAt and WriteAt loop pread and pwrite past short transfers and
 * EINTR, at explicit offsets, so no descriptor's file position is used.
 */
#include "core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

#include "core/unfinished_files.h"

namespace core {

// Returns the bytes read, fewer than `size` only at end of file, or -1 with errno set; an
// interrupted call is simply repeated.
ssize_t ReadAt(int fd, uint8_t* out, size_t size, off_t offset) {
  size_t done = 0;
  while (done < size) {
    const ssize_t got = ::pread(fd, out + done, size - done, offset + static_cast<off_t>(done));
    if (got < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  return static_cast<ssize_t>(done);
}

bool WriteAt(int fd, const uint8_t* data, size_t size, off_t offset) {
  size_t done = 0;
  while (done < size) {
    const ssize_t put = ::pwrite(fd, data + done, size - done, offset + static_cast<off_t>(done));
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write that moves no bytes would make this loop spin forever, so it is reported as EIO.
    if (put == 0) {
      errno = EIO;
      return false;
    }
    done += static_cast<size_t>(put);
  }
  return true;
}

// Errors without a message of their own fall back to strerror's text.
std::string FileErrorSaid(int err) {
  switch (err) {
    case EACCES:
    case EPERM:
      return "没有访问权限";
    case EROFS:
      return "文件夹是只读的";
    case ENOENT:
      return "文件夹不存在";
    case ENOTDIR:
      return "路径中有一项不是文件夹";
    case EISDIR:
      return "这是一个文件夹";
    case ENOSPC:
      return "磁盘已满";
    case EFBIG:
      return "文件超出了允许的大小";
    case EDQUOT:
      return "磁盘配额已满";
    case EBUSY:
    case ETXTBSY:
      return "文件正被其他程序使用";
    default:
      return std::strerror(err);
  }
}

// Whole megabytes and kilobytes are named as such, everything else in bytes: 2097152 gives "2 MB",
// 2048 gives "2 KB", 1536 gives "1536 字节".
std::string SizeSaid(off_t bytes) {
  constexpr off_t kKilo = 1024;
  if (bytes >= kKilo * kKilo && bytes % (kKilo * kKilo) == 0)
    return std::to_string(bytes / (kKilo * kKilo)) + " MB";
  if (bytes >= kKilo && bytes % kKilo == 0) return std::to_string(bytes / kKilo) + " KB";
  return std::to_string(bytes) + " 字节";
}

std::string TooLargeSaid(off_t maxBytes) { return "文件过大，超过 " + SizeSaid(maxBytes); }

int OpenRegularFile(const std::filesystem::path& path, int flags, FileRefusal* why, mode_t mode) {
  const auto refused = [why](FileRefusal refusal, int err) {
    if (why) *why = refusal;
    errno = err;
    return -1;
  };
  const auto failed = [&refused](int err) {
    return refused(
        err == ENOENT || err == ENOTDIR ? FileRefusal::kMissing : FileRefusal::kUnreadable, err);
  };
  // Checking before open refuses a device or FIFO without opening it; a path that does not exist
  // passes only when O_CREAT may create it.
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return refused(FileRefusal::kNotRegular, 0);
  } else if (errno != ENOENT || !(flags & O_CREAT)) {
    return failed(errno);
  }
  int fd;
  do {
    // O_NONBLOCK keeps the open from waiting on a FIFO that replaced the file after the stat.
    fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return failed(errno);
  const bool looked = ::fstat(fd, &st) == 0;
  // errno is saved before close can overwrite it.
  const int err = errno;
  // The fstat on the descriptor catches a path swapped for something else between stat and open.
  if (!looked || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return looked ? refused(FileRefusal::kNotRegular, 0) : failed(err);
  }
  if (why) *why = FileRefusal::kNone;
  return fd;
}

// Every refusal leaves fd_ at -1, so readAll then returns nothing; size_ is set only on success.
ReadableFile::ReadableFile(const std::filesystem::path& path, off_t maxBytes)
    : maxBytes_(maxBytes) {
  FileRefusal refusal = FileRefusal::kNone;
  fd_ = OpenRegularFile(path, O_RDONLY, &refusal);
  struct stat st {};
  if (fd_ < 0) {
    refuse(refusal, errno);
  } else if (::fstat(fd_, &st) != 0) {
    refuse(FileRefusal::kUnreadable, errno);
  } else if (st.st_size > maxBytes_) {
    refuse(FileRefusal::kTooLarge, 0);
  } else {
    size_ = st.st_size;
  }
}

ReadableFile::~ReadableFile() {
  if (fd_ >= 0) ::close(fd_);
}

// The source gives up its descriptor, so its destructor closes nothing.
ReadableFile::ReadableFile(ReadableFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      size_(other.size_),
      maxBytes_(other.maxBytes_),
      refusal_(other.refusal_),
      error_(other.error_) {}

ReadableFile& ReadableFile::operator=(ReadableFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    size_ = other.size_;
    maxBytes_ = other.maxBytes_;
    refusal_ = other.refusal_;
    error_ = other.error_;
  }
  return *this;
}

// Closing here makes every later readAll return nothing, and refusal() reports why.
void ReadableFile::refuse(FileRefusal refusal, int error) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  refusal_ = refusal;
  error_ = error;
}

std::optional<std::string> ReadableFile::readAll() {
  if (fd_ < 0) return std::nullopt;
  // One byte more than the limit tells a file that grew past it.
  std::string bytes(static_cast<size_t>(std::min(size_, maxBytes_)) + 1, '\0');
  size_t done = 0;
  for (;;) {
    // The buffer filled: if it already holds more than the limit (limit 100, file grown to 101
    // bytes) the file is too large, otherwise it grows.
    if (done == bytes.size()) {
      if (static_cast<off_t>(done) > maxBytes_) {
        refuse(FileRefusal::kTooLarge, 0);
        return std::nullopt;
      }
      // Doubling is capped at one byte past the limit, so the next full buffer trips the check
      // above.
      bytes.resize(std::min<size_t>(bytes.size() * 2, static_cast<size_t>(maxBytes_) + 1));
    }
    const ssize_t got = ReadAt(fd_, reinterpret_cast<uint8_t*>(bytes.data()) + done,
                               bytes.size() - done, static_cast<off_t>(done));
    if (got < 0) {
      refuse(FileRefusal::kUnreadable, errno);
      return std::nullopt;
    }
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  bytes.resize(done);
  return bytes;
}

std::optional<std::string> ReadSmallFile(const std::filesystem::path& path, off_t maxBytes,
                                         FileRefusal* why) {
  ReadableFile file(path, maxBytes);
  std::optional<std::string> bytes = file.readAll();
  // The refusal is reported even on success, as kNone.
  if (why) *why = file.refusal();
  return bytes;
}

std::string RefusalSaid(const ReadableFile& file) {
  switch (file.refusal()) {
    case FileRefusal::kNone:
      return "";
    case FileRefusal::kMissing:
      return "文件不存在";
    case FileRefusal::kNotRegular:
      return std::string(kNotARegularFile);
    case FileRefusal::kTooLarge:
      return TooLargeSaid(file.maxBytes());
    case FileRefusal::kUnreadable:
      return FileErrorSaid(file.error());
  }
  return "";
}

// Reserves the whole range from offset 0 so a full disk shows before any copying; returns an error
// number, not -1 with errno.
int ReserveBytes(int fd, off_t size) {
  if (size <= 0) return 0;
  int rc;
  do {
    rc = ::posix_fallocate(fd, 0, size);
  } while (rc == EINTR);
  // Some file systems cannot reserve; there the writes themselves find out.
  return rc == EOPNOTSUPP || rc == ENOSYS ? 0 : rc;
}

namespace {

// The hidden file beside the target while it is being written; removed unless it took the
// target's name. Its name is registered as unfinished from before the file exists until then,
// so a program ending on a signal meanwhile removes it too (unfinished_files.h).
class HiddenFile {
 public:
  // The hidden name sits in the target's own folder, so the final rename never crosses file
  // systems; mkostemp fills in the six X's.
  explicit HiddenFile(const std::filesystem::path& target)
      : name_((target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string()) {
    fd_ = ::mkostemp(name_.data(), O_CLOEXEC);
    error_ = fd_ < 0 ? errno : 0;
  }
  ~HiddenFile() {
    if (fd_ >= 0) ::close(fd_);
    // Only a file that mkostemp actually created is removed.
    if (!kept_ && error_ == 0) ::unlink(name_.data());
  }
  HiddenFile(const HiddenFile&) = delete;
  HiddenFile& operator=(const HiddenFile&) = delete;

  int fd() const { return fd_; }
  int error() const { return error_; }
  const char* name() { return name_.data(); }
  // Closes the descriptor and reports a delayed write error.
  int close() {
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc == 0 ? 0 : errno;
  }
  // It took the target's name: nothing to remove any more.
  void keep() {
    kept_ = true;
    name_.finished();
  }

 private:
  UnfinishedFile name_;
  int fd_ = -1;
  int error_ = 0;
  bool kept_ = false;
};

// Returns 0 or the errno of the failed read or write.
int CopyBytes(int from, int to, off_t size) {
  std::array<uint8_t, 65536> buffer{};
  off_t offset = 0;
  while (offset < size) {
    const size_t want =
        static_cast<size_t>(std::min<off_t>(static_cast<off_t>(buffer.size()), size - offset));
    const ssize_t got = ReadAt(from, buffer.data(), want, offset);
    if (got < 0) return errno;
    if (got == 0) break;  // the file became shorter meanwhile: the rest reads as zero bytes
    if (!WriteAt(to, buffer.data(), static_cast<size_t>(got), offset)) return errno;
    offset += got;
  }
  return 0;
}

// Makes the rename itself durable: the folder's entry reaches the disk.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

// The second field of the outcome is set only when the hidden file could not be created for lack
// of permission or a read-only folder; every other failure sets just the error.
ReplaceOutcome ReplaceInOneStep(const std::filesystem::path& path, int fd, off_t newSize,
                                const std::vector<BytePatch>& patches) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return {errno, false};
  std::error_code ec;
  std::filesystem::path target = std::filesystem::canonical(path, ec);
  // canonical follows symbolic links, so the rename replaces the file a link points to rather than
  // the link.
  if (ec) target = std::filesystem::absolute(path);

  HiddenFile hidden(target);
  if (hidden.error() != 0) {
    const int err = hidden.error();
    return {err, err == EACCES || err == EPERM || err == EROFS};
  }
  // The new file is the old one under another inode: same permissions, and the same owner
  // where this user may give it (an administrator saving a student's file).
  ::fchmod(hidden.fd(), st.st_mode & 07777);
  if (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) {
    [[maybe_unused]] const int ignored = ::fchown(hidden.fd(), st.st_uid, st.st_gid);
  }
  // The new file is as long as the larger of newSize and the old size, so patches may extend it
  // but it never shrinks.
  const off_t size = std::max(newSize, st.st_size);
  if (const int err = ReserveBytes(hidden.fd(), size)) return {err, false};
  if (const int err = CopyBytes(fd, hidden.fd(), st.st_size)) return {err, false};
  if (::ftruncate(hidden.fd(), size) != 0) return {errno, false};
  for (const BytePatch& patch : patches) {
    if (!WriteAt(hidden.fd(), patch.data, patch.size, patch.offset)) return {errno, false};
  }
  // EINVAL from fdatasync is ignored: that file cannot be synced, and the data is still written.
  if (::fdatasync(hidden.fd()) != 0 && errno != EINVAL) return {errno, false};
  if (const int err = hidden.close()) return {err, false};
  // If the rename fails, the target is untouched and the hidden file is removed when `hidden` is
  // destroyed.
  if (::rename(hidden.name(), target.c_str()) != 0) return {errno, false};
  hidden.keep();
  // A failure to sync the folder is not reported: the replacement has already taken effect.
  SyncFolder(target.parent_path());
  return {};
}

}  // namespace core
