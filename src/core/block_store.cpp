#include "core/block_store.h"

#include <sys/mman.h>

#include <new>

namespace core {

void* block_store::Allocate(size_t index) {
  const bool huge = index > 0;
  void* block = huge ? std::aligned_alloc(kBlockBytes, kBlockBytes) : std::malloc(BlockBytes(0));
  if (!block) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  // Only advice: where huge pages are off, the block is ordinary memory.
  if (huge) ::madvise(block, kBlockBytes, MADV_HUGEPAGE);
#endif
  return block;
}

void* block_store::MapZeroed(size_t bytes) {
  void* table = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (table == MAP_FAILED) throw std::bad_alloc();
  return table;
}

void block_store::Unmap(void* p, size_t bytes) { ::munmap(p, bytes); }

namespace {

// The recent slot of a text's address: a report prints the same words from the same places
// (a literal, a style's separator), so the address finds them again cheaply.
size_t SlotOf(const char* data, size_t slots) {
  return static_cast<size_t>((reinterpret_cast<uintptr_t>(data) * 0x9E3779B97F4A7C15ULL) >> 40) %
         slots;
}

}  // namespace

TextStore::TextStore(const TextStore& other) { *this = other; }

TextStore& TextStore::operator=(const TextStore& other) {
  if (this == &other) return *this;
  blocks_.clear();
  for (size_t b = 0; b < other.blocks_.size(); ++b) {
    blocks_.emplace_back(block_store::Allocate(b));
    const size_t count = b + 1 == other.blocks_.size() ? other.used_ : block_store::BlockBytes(b);
    std::memcpy(blocks_.back().get(), other.blocks_[b].get(), count);
  }
  used_ = other.used_;
  longTexts_ = other.longTexts_;
  recent_ = other.recent_;  // only shortcuts: the copy finds its own
  return *this;
}

uint64_t TextStore::add(std::string_view text) {
  if (text.empty() || text.size() >= kSharedBelow) return store(text);
  Recent& slot = recent_[SlotOf(text.data(), kRecentSlots)];
  // The same address may hold another text by now (a number formatted in a buffer): the
  // stored text is compared before it is shared.
  if (slot.data == text.data() && get(slot.key) == text) return slot.key;
  const uint64_t key = store(text);
  slot = {text.data(), key};
  return key;
}

uint64_t TextStore::store(std::string_view text) {
  unsigned char length[10];
  size_t lengthBytes = 0;
  for (uint64_t rest = text.size();; rest >>= 7) {
    length[lengthBytes++] = static_cast<unsigned char>((rest & 0x7F) | (rest >= 0x80 ? 0x80 : 0));
    if (rest < 0x80) break;
  }
  const size_t need = lengthBytes + text.size();
  if (need > block_store::kBlockBytes) {
    longTexts_.emplace_back(text);  // the view stays valid: a long text's bytes never move
    return kLongText | (longTexts_.size() - 1);
  }
  if (blocks_.empty() || used_ + need > block_store::BlockBytes(blocks_.size() - 1)) {
    blocks_.emplace_back(block_store::Allocate(blocks_.size()));
    used_ = 0;
  }
  // Blocks never move, so a text that lies in this store is still there to copy from.
  auto* at = static_cast<unsigned char*>(blocks_.back().get()) + used_;
  std::memcpy(at, length, lengthBytes);
  if (!text.empty()) std::memcpy(at + lengthBytes, text.data(), text.size());
  const uint64_t key = BlockStart(blocks_.size() - 1) + used_;
  used_ += need;
  return key;
}

}  // namespace core
