// Files a save is still writing (the hidden ".NAME.XXXXXX" beside a slot file, see file_io.h):
// a program that ends on a signal part-way through a save removes them from its signal handler,
// so no hidden file stays beside the stored one.
//
// A name is registered before its file exists (mkostemp fills the name in place, in the
// registered buffer), so there is no moment at which the file exists and the handler does not
// know it. A few saves at once are registered; a further one is written as before, unregistered.
#pragma once

#include <string>

namespace core {

// The name of one file being written, known to RemoveUnfinishedFiles while this object lives
// and finished() has not been called.
class UnfinishedFile {
 public:
  // `name` is the file's name, or a mkostemp pattern that the caller fills in place (data()).
  explicit UnfinishedFile(const std::string& name);
  ~UnfinishedFile();
  UnfinishedFile(const UnfinishedFile&) = delete;
  UnfinishedFile& operator=(const UnfinishedFile&) = delete;

  // The name, NUL-terminated and writable in place (mkostemp's XXXXXX).
  char* data();
  // The file took its final name (or is gone): nothing to remove any more.
  void finished();

 private:
  int slot_ = -1;    // the registry's entry, or -1 when none was free
  std::string own_;  // the name when unregistered
};

// Removes every registered file not yet finished. Async-signal-safe (only unlink): for a
// signal handler that ends the program.
void RemoveUnfinishedFiles();

}  // namespace core
