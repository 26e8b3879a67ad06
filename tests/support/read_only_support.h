// Read-only files and folders that refuse writing even when the tests run as root.
//
// Root passes every permission check through the capabilities CAP_DAC_OVERRIDE and
// CAP_DAC_READ_SEARCH, so chmod alone proves nothing there. While a PermissionsBind lives,
// those two are out of the calling thread's effective set (they stay permitted and come back
// at its end), so the kernel refuses a write to a file or folder without write permission
// as it would for any user. For a user who never had them nothing changes. ReadOnly makes a
// path read-only and gives its mode back at the end.
#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>
#include <utility>

namespace readonly_test {

class PermissionsBind {
 public:
  PermissionsBind() {
    header_.version = _LINUX_CAPABILITY_VERSION_3;
    header_.pid = 0;
    if (::syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
      reduced[cap / 32].effective &= ~(1u << (cap % 32));
    }
    changed_ = ::syscall(SYS_capset, &header_, reduced) == 0;
  }
  ~PermissionsBind() {
    if (changed_) ::syscall(SYS_capset, &header_, saved_);
  }
  PermissionsBind(const PermissionsBind&) = delete;
  PermissionsBind& operator=(const PermissionsBind&) = delete;

 private:
  __user_cap_header_struct header_{};
  __user_cap_data_struct saved_[2]{};
  bool changed_ = false;
};

// Whether the kernel refuses to open `path` for writing right now (the check that the
// test's read-only setting really binds, so that a pass means something).
inline bool WritingRefused(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd >= 0) {
    ::close(fd);
    return false;
  }
  return true;
}

// Whether the kernel refuses to create the file `path` right now (its folder is read-only).
inline bool CreatingRefused(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd >= 0) {
    ::close(fd);
    ::unlink(path.c_str());
    return false;
  }
  return true;
}

class ReadOnly {
 public:
  explicit ReadOnly(std::string path) : path_(std::move(path)) {
    struct stat st {};
    if (::stat(path_.c_str(), &st) == 0) {
      mode_ = st.st_mode & 07777;
      ::chmod(path_.c_str(), mode_ & ~static_cast<mode_t>(0222));
    }
  }
  ~ReadOnly() {
    if (mode_) ::chmod(path_.c_str(), mode_);
  }
  ReadOnly(const ReadOnly&) = delete;
  ReadOnly& operator=(const ReadOnly&) = delete;

 private:
  std::string path_;
  mode_t mode_ = 0;
};

}  // namespace readonly_test
