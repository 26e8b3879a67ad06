// Storage for long reports: grows in blocks of 2 MB and never moves or copies what it holds
// when it grows (a growing vector copies everything it holds and touches twice the memory).
// Blocks after the first are marked for huge pages where the system offers them, so a long
// report costs far fewer page faults (a fault is dear on a virtual machine). No Qt.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace core {

namespace block_store {
inline constexpr size_t kBlockBytes = size_t{2} << 20;
// A block of kBlockBytes; `huge`: aligned to and marked for huge pages.
void* Allocate(bool huge);
struct Free {
  void operator()(void* p) const { std::free(p); }
};
using Block = std::unique_ptr<void, Free>;
}  // namespace block_store

// A sequence of trivially copyable values, appended at the end, read by index.
template <class T>
class BlockVector {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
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
  BlockVector(BlockVector&&) noexcept = default;
  BlockVector& operator=(BlockVector&&) noexcept = default;

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  void clear() {
    blocks_.clear();
    size_ = 0;
  }
  void push_back(const T& value) {
    if (size_ == blocks_.size() * kPerBlock) {
      blocks_.emplace_back(block_store::Allocate(!blocks_.empty()));
    }
    data(blocks_.back())[size_ % kPerBlock] = value;
    ++size_;
  }
  const T& operator[](size_t i) const { return data(blocks_[i / kPerBlock])[i % kPerBlock]; }
  const T& back() const { return (*this)[size_ - 1]; }

 private:
  static T* data(const block_store::Block& block) { return static_cast<T*>(block.get()); }
  void append(const BlockVector& other) {
    for (size_t b = 0; b < other.blocks_.size(); ++b) {
      blocks_.emplace_back(block_store::Allocate(b > 0));
      const size_t count = std::min(kPerBlock, other.size_ - b * kPerBlock);
      std::memcpy(blocks_.back().get(), other.blocks_[b].get(), count * sizeof(T));
    }
    size_ = other.size_;
  }

  std::vector<block_store::Block> blocks_;
  size_t size_ = 0;
};

// Texts one after another; each text lies whole in one block, so it reads as one view.
// A text longer than a block is kept on its own.
class TextStore {
 public:
  TextStore() = default;
  TextStore(const TextStore& other);
  TextStore& operator=(const TextStore& other);
  TextStore(TextStore&&) noexcept = default;
  TextStore& operator=(TextStore&&) noexcept = default;

  // Stores `text`; the returned key and the text's size read it back.
  uint64_t add(std::string_view text);
  std::string_view get(uint64_t key, size_t size) const;
  // Whether `text` lies in this store (it must be copied before it is stored again).
  bool holds(std::string_view text) const;

 private:
  static constexpr uint64_t kLongText = uint64_t{1} << 63;
  std::vector<block_store::Block> blocks_;
  size_t used_ = 0;  // bytes used in the last block
  std::vector<std::string> longTexts_;
};

}  // namespace core
