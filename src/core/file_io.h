// File input and output that the slot files build on: positioned reads and writes of a whole
// buffer (retrying on interruption), reserving a file's blocks, and storing a file's new bytes
// in one step.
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
#include <string_view>
#include <vector>

namespace core {

// Why a path that is not a regular file (a pipe, a device, a folder) is refused, as every
// message that names such a file says it.
inline constexpr std::string_view kNotARegularFile = "这不是一个普通文件";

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
