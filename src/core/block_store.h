// Storage for long reports: grows in blocks and never moves or copies what it holds when it
// grows (a growing vector copies everything it holds and touches twice the memory).
// The first block is small (64 KB), so a short report touches little memory; every block after
// it is 2 MB, aligned to and marked for huge pages where the system offers them, so a long
// report costs a fault per 2 MB instead of one per 4 KB page (a fault is dear on a virtual
// machine). No Qt.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace core {

namespace block_store {
inline constexpr size_t kFirstBlockBytes = size_t{64} << 10;
inline constexpr size_t kBlockBytes = size_t{2} << 20;
// The bytes of block `index` (0: the small first block).
constexpr size_t BlockBytes(size_t index) { return index == 0 ? kFirstBlockBytes : kBlockBytes; }
// A block of BlockBytes(index); after the first, aligned to and marked for huge pages.
void* Allocate(size_t index);
struct Free {
  void operator()(void* p) const { std::free(p); }
};
using Block = std::unique_ptr<void, Free>;
// `bytes` of zeroed memory straight from the system: only the pages written are ever touched
// (an allocator's zeroed memory may be cleared, and so touched, whole).
void* MapZeroed(size_t bytes);
void Unmap(void* p, size_t bytes);
}  // namespace block_store

// A sequence of trivially copyable values, appended at the end, read by index.
template <class T>
class BlockVector {
  static_assert(std::is_trivially_copyable_v<T>);
  static_assert(block_store::kBlockBytes % sizeof(T) == 0);

 public:
  static constexpr size_t kInFirst = block_store::kFirstBlockBytes / sizeof(T);
  static constexpr size_t kPerBlock = block_store::kBlockBytes / sizeof(T);

  BlockVector() = default;
  BlockVector(const BlockVector& other) { append(other); }
  BlockVector& operator=(const BlockVector& other) {
    if (this != &other) {
      clear();
      append(other);
    }
    return *this;
  }
  BlockVector(BlockVector&& other) noexcept { *this = std::move(other); }
  BlockVector& operator=(BlockVector&& other) noexcept {
    blocks_ = std::move(other.blocks_);
    size_ = other.size_;
    next_ = other.next_;
    end_ = other.end_;
    other.clear();
    return *this;
  }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  void clear() {
    blocks_.clear();
    size_ = 0;
    next_ = end_ = nullptr;
  }
  void push_back(const T& value) {
    if (next_ == end_) grow();
    *next_++ = value;
    ++size_;
  }
  const T& operator[](size_t i) const {
    if (i < kInFirst) return data(blocks_[0])[i];
    i -= kInFirst;
    return data(blocks_[1 + i / kPerBlock])[i % kPerBlock];
  }
  const T& back() const { return (*this)[size_ - 1]; }

 private:
  static T* data(const block_store::Block& block) { return static_cast<T*>(block.get()); }
  static size_t capacity(size_t index) { return index == 0 ? kInFirst : kPerBlock; }
  void grow() {
    blocks_.emplace_back(block_store::Allocate(blocks_.size()));
    next_ = data(blocks_.back());
    end_ = next_ + capacity(blocks_.size() - 1);
  }
  void append(const BlockVector& other) {
    size_t left = other.size_;
    for (size_t b = 0; b < other.blocks_.size(); ++b) {
      grow();
      const size_t count = std::min(capacity(b), left);
      std::memcpy(next_, data(other.blocks_[b]), count * sizeof(T));
      next_ += count;
      left -= count;
    }
    size_ = other.size_;
  }

  std::vector<block_store::Block> blocks_;
  size_t size_ = 0;
  T* next_ = nullptr;  // where the next value goes in the last block
  T* end_ = nullptr;   // the end of the last block
};

// A table of N entries made at its first use, for shortcuts (what was stored recently): a
// copy starts empty and finds its own. An entry of zero bytes is an empty one; the table is
// taken zeroed from the system (block_store::MapZeroed), so only the pages that entries fall
// in are ever touched: a short report touches one or two of its sixteen.
template <class Entry, size_t N>
class ShortcutTable {
  static_assert(std::is_trivially_copyable_v<Entry>);

 public:
  ShortcutTable() = default;
  ShortcutTable(const ShortcutTable&) {}
  ShortcutTable& operator=(const ShortcutTable&) {
    table_.reset();
    return *this;
  }
  ShortcutTable(ShortcutTable&&) noexcept = default;
  ShortcutTable& operator=(ShortcutTable&&) noexcept = default;

  Entry& operator[](size_t i) {
    if (!table_) table_.reset(block_store::MapZeroed(kBytes));
    return static_cast<Entry*>(table_.get())[i];
  }

 private:
  static constexpr size_t kBytes = N * sizeof(Entry);
  struct Release {
    void operator()(void* p) const { block_store::Unmap(p, kBytes); }
  };
  std::unique_ptr<void, Release> table_;  // N entries
};

// Texts one after another, each after its length (1 to 10 bytes), whole in one block, so
// it reads back as one view from its key alone; a text too long for a block is kept on its
// own. A short text equal to one stored recently from the same address is not stored again:
// its key is returned (a long report prints the same words a hundred thousand times).
class TextStore {
 public:
  TextStore() = default;
  TextStore(const TextStore& other);
  TextStore& operator=(const TextStore& other);
  TextStore(TextStore&&) noexcept = default;
  TextStore& operator=(TextStore&&) noexcept = default;

  // Stores `text` (it may be a view into this store); the key reads it back.
  uint64_t add(std::string_view text);
  std::string_view get(uint64_t key) const {
    if (key & kLongText) return longTexts_[key & ~kLongText];
    const unsigned char* at = Place(key);
    uint64_t size = 0;
    for (int shift = 0;; shift += 7) {
      const unsigned char byte = *at++;
      size |= static_cast<uint64_t>(byte & 0x7F) << shift;
      if (byte < 0x80) break;
    }
    return std::string_view(reinterpret_cast<const char*>(at), size);
  }

 private:
  static constexpr uint64_t kLongText = uint64_t{1} << 63;
  static constexpr size_t kSharedBelow = 128;  // texts shorter than this are shared
  static constexpr size_t kRecentSlots = 512;
  // Blocks' keys run on from one to the next: block 0 holds keys [0, kFirstBlockBytes).
  static size_t BlockOf(uint64_t key) {
    return key < block_store::kFirstBlockBytes
               ? 0
               : 1 + (key - block_store::kFirstBlockBytes) / block_store::kBlockBytes;
  }
  static uint64_t BlockStart(size_t index) {
    return index == 0 ? 0 : block_store::kFirstBlockBytes + (index - 1) * block_store::kBlockBytes;
  }
  const unsigned char* Place(uint64_t key) const {
    const size_t b = BlockOf(key);
    return static_cast<const unsigned char*>(blocks_[b].get()) + (key - BlockStart(b));
  }
  uint64_t store(std::string_view text);

  std::vector<block_store::Block> blocks_;
  size_t used_ = 0;  // bytes used in the last block
  std::vector<std::string> longTexts_;
  // A short text recently stored: the address it came from and its key, by that address.
  struct Recent {
    const char* data = nullptr;
    uint64_t key = 0;
  };
  ShortcutTable<Recent, kRecentSlots> recent_;
};

}  // namespace core
