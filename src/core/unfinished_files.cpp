#include "core/unfinished_files.h"

#include <limits.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace core {

namespace {

// A signal handler reads the registry while a save may be writing it: plain loads and stores
// of a lock-free atomic are safe there, a mutex is not.
static_assert(std::atomic<int>::is_always_lock_free);

enum State : int { kFree = 0, kClaimed = 1, kRegistered = 2 };

struct Slot {
  std::atomic<int> state{kFree};
  char name[PATH_MAX];
};

// A few saves at once (one a program, as a rule): enough without allocating.
Slot slots[8];

}  // namespace

UnfinishedFile::UnfinishedFile(const std::string& name) {
  if (name.size() < PATH_MAX) {
    for (int i = 0; i < static_cast<int>(std::size(slots)); ++i) {
      int expected = kFree;
      if (!slots[i].state.compare_exchange_strong(expected, kClaimed)) continue;
      std::memcpy(slots[i].name, name.c_str(), name.size() + 1);
      slots[i].state.store(kRegistered, std::memory_order_release);
      slot_ = i;
      return;
    }
  }
  own_ = name;
}

UnfinishedFile::~UnfinishedFile() { finished(); }

char* UnfinishedFile::data() { return slot_ >= 0 ? slots[slot_].name : own_.data(); }

void UnfinishedFile::finished() {
  if (slot_ < 0) return;
  // The name stays readable here; the entry is free for another save.
  own_ = slots[slot_].name;
  slots[slot_].state.store(kFree, std::memory_order_release);
  slot_ = -1;
}

void RemoveUnfinishedFiles() {
  for (Slot& slot : slots) {
    if (slot.state.load(std::memory_order_acquire) == kRegistered) ::unlink(slot.name);
  }
}

}  // namespace core
