#include "core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include "core/unfinished_files.h"

namespace core {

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
    if (put == 0) {
      errno = EIO;
      return false;
    }
    done += static_cast<size_t>(put);
  }
  return true;
}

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
  explicit HiddenFile(const std::filesystem::path& target)
      : name_((target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string()) {
    fd_ = ::mkostemp(name_.data(), O_CLOEXEC);
    error_ = fd_ < 0 ? errno : 0;
  }
  ~HiddenFile() {
    if (fd_ >= 0) ::close(fd_);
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

ReplaceOutcome ReplaceInOneStep(const std::filesystem::path& path, int fd, off_t newSize,
                                const std::vector<BytePatch>& patches) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return {errno, false};
  std::error_code ec;
  std::filesystem::path target = std::filesystem::canonical(path, ec);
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
  const off_t size = std::max(newSize, st.st_size);
  if (const int err = ReserveBytes(hidden.fd(), size)) return {err, false};
  if (const int err = CopyBytes(fd, hidden.fd(), st.st_size)) return {err, false};
  if (::ftruncate(hidden.fd(), size) != 0) return {errno, false};
  for (const BytePatch& patch : patches) {
    if (!WriteAt(hidden.fd(), patch.data, patch.size, patch.offset)) return {errno, false};
  }
  if (::fdatasync(hidden.fd()) != 0 && errno != EINVAL) return {errno, false};
  if (const int err = hidden.close()) return {err, false};
  if (::rename(hidden.name(), target.c_str()) != 0) return {errno, false};
  hidden.keep();
  SyncFolder(target.parent_path());
  return {};
}

}  // namespace core
