#include "core/random_source.h"

#include <atomic>
#include <chrono>

namespace core {
namespace {

constexpr uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ull;

uint64_t SplitMix64(uint64_t x) {
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

std::atomic<uint64_t> page_seed{kDefaultPageSeed};

}  // namespace

uint64_t ClockTicks() {
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

MixedRandomSource::MixedRandomSource(std::function<uint64_t()> clock) : clock_(std::move(clock)) {}

float MixedRandomSource::Draw() {
  ++count_;
  // The clock reading is mixed before the count is added, so neighbouring readings and
  // neighbouring counts land far apart; the second mix spreads the sum over all bits.
  const uint64_t bits = SplitMix64(SplitMix64(clock_()) + count_ * kGoldenGamma);
  return static_cast<float>(bits >> 40) * 0x1.0p-24f;  // top 24 bits: exactly a float < 1
}

MixedRandomSource SeededRandomSource(uint64_t seed) {
  return MixedRandomSource([seed] { return seed; });
}

float ScriptedRandomSource::Draw() {
  if (draws_.empty()) return 0;
  const float draw = draws_[static_cast<size_t>(made_) % draws_.size()];
  ++made_;
  return draw;
}

uint64_t PageSeed() { return page_seed.load(); }
void SetPageSeed(uint64_t seed) { page_seed.store(seed); }

}  // namespace core
