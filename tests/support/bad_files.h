// The four kinds of file a reader must refuse without crashing, waiting or filling memory: a
// folder, a named pipe (opened for reading, it waits for a writer), a link to /dev/zero (read to
// its end, it never ends) and a regular file of 100 MB (sparse: made at once, using no disk).
// A table of them with a name generator for TEST_P (Qt Tests take the names as rows), the maker
// of each, and a guard that ends the test run when a call under test does not return.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <system_error>

#include "support/event_wait.h"

namespace support {

enum class BadFileKind { kFolder, kPipe, kLinkToZero, kHuge };

struct BadFile {
  const char* name;
  BadFileKind kind;
};

inline constexpr off_t kHugeFileBytes = 100L * 1024 * 1024;

// clang-format off
inline constexpr BadFile kBadFiles[] = {
    {"Folder",           BadFileKind::kFolder},
    {"NamedPipe",        BadFileKind::kPipe},
    {"LinkToDevZero",    BadFileKind::kLinkToZero},
    {"HundredMegabytes", BadFileKind::kHuge},
};
// clang-format on

// INSTANTIATE_TEST_SUITE_P(..., testing::ValuesIn(kBadFiles), BadFileName())
struct BadFileName {
  template <typename Info>
  std::string operator()(const Info& info) const {
    return info.param.name;
  }
};

// Puts a bad file of `kind` under `path`, in place of whatever was there; whether it could.
inline bool MakeBadFile(const std::filesystem::path& path, BadFileKind kind) {
  std::error_code error;
  std::filesystem::remove_all(path, error);
  switch (kind) {
    case BadFileKind::kFolder:
      return std::filesystem::create_directory(path, error);
    case BadFileKind::kPipe:
      return ::mkfifo(path.c_str(), 0644) == 0;
    case BadFileKind::kLinkToZero:
      std::filesystem::create_symlink("/dev/zero", path, error);
      return !error;
    case BadFileKind::kHuge: {
      const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      const bool made = fd >= 0 && ::ftruncate(fd, kHugeFileBytes) == 0;
      if (fd >= 0) ::close(fd);
      return made;
    }
  }
  return false;
}

// Whether `path` is still the bad file of `kind` it was made as (a reader never removes, replaces
// or fills one).
inline bool IsBadFile(const std::filesystem::path& path, BadFileKind kind) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status status = fs::symlink_status(path, error);
  switch (kind) {
    case BadFileKind::kFolder:
      return fs::is_directory(status) && fs::is_empty(path, error);
    case BadFileKind::kPipe:
      return fs::is_fifo(status);
    case BadFileKind::kLinkToZero:
      return fs::is_symlink(status) && fs::read_symlink(path, error) == "/dev/zero";
    case BadFileKind::kHuge:
      return fs::is_regular_file(status) &&
             fs::file_size(path, error) == static_cast<std::uintmax_t>(kHugeFileBytes);
  }
  return false;
}

// Runs `call` and returns once it has. A reader that waits (on a pipe) or reads without end
// ends the whole test run with a failure instead of holding it to its time limit: the call's
// thread cannot be stopped.
inline void ReturnsInTime(const std::function<void()>& call, const char* what) {
  auto done = std::async(std::launch::async, call);
  if (done.wait_for(std::chrono::milliseconds(kEventWaitMs)) != std::future_status::ready) {
    std::fprintf(stderr, "FAILED: %s did not return within %d s\n", what, kEventWaitMs / 1000);
    std::fflush(nullptr);
    std::_Exit(1);
  }
  done.get();
}

}  // namespace support
