#include "core/block_store.h"

#include <sys/mman.h>

#include <new>

namespace core {

void* block_store::Allocate(bool huge) {
  void* block = huge ? std::aligned_alloc(kBlockBytes, kBlockBytes) : std::malloc(kBlockBytes);
  if (!block) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  // Only advice: where huge pages are off, the block is ordinary memory.
  if (huge) ::madvise(block, kBlockBytes, MADV_HUGEPAGE);
#endif
  return block;
}

TextStore::TextStore(const TextStore& other) { *this = other; }

TextStore& TextStore::operator=(const TextStore& other) {
  if (this == &other) return *this;
  blocks_.clear();
  for (size_t b = 0; b < other.blocks_.size(); ++b) {
    blocks_.emplace_back(block_store::Allocate(b > 0));
    const size_t count = b + 1 == other.blocks_.size() ? other.used_ : block_store::kBlockBytes;
    std::memcpy(blocks_.back().get(), other.blocks_[b].get(), count);
  }
  used_ = other.used_;
  longTexts_ = other.longTexts_;
  return *this;
}

uint64_t TextStore::add(std::string_view text) {
  if (text.size() > block_store::kBlockBytes) {
    longTexts_.emplace_back(text);
    return kLongText | (longTexts_.size() - 1);
  }
  if (blocks_.empty() || used_ + text.size() > block_store::kBlockBytes) {
    blocks_.emplace_back(block_store::Allocate(!blocks_.empty()));
    used_ = 0;
  }
  char* at = static_cast<char*>(blocks_.back().get()) + used_;
  if (!text.empty()) std::memcpy(at, text.data(), text.size());
  const uint64_t key = (blocks_.size() - 1) * block_store::kBlockBytes + used_;
  used_ += text.size();
  return key;
}

std::string_view TextStore::get(uint64_t key, size_t size) const {
  if (key & kLongText) return longTexts_[key & ~kLongText];
  const char* block = static_cast<const char*>(blocks_[key / block_store::kBlockBytes].get());
  return std::string_view(block + key % block_store::kBlockBytes, size);
}

bool TextStore::holds(std::string_view text) const {
  const auto less = std::less<const char*>();
  for (const block_store::Block& block : blocks_) {
    const char* begin = static_cast<const char*>(block.get());
    if (!less(text.data(), begin) && less(text.data(), begin + block_store::kBlockBytes))
      return true;
  }
  for (const std::string& t : longTexts_) {
    if (!less(text.data(), t.data()) && less(text.data(), t.data() + t.size() + 1)) return true;
  }
  return false;
}

}  // namespace core
