// Where the simulations take their random numbers: one draw at a time, uniform single
// precision in [0, 1). The method only draws; which source stands behind the interface is
// the caller's choice: the clock-seeded default on the screens, a fixed seed for results
// pages that must repeat (report-dump, the robustness test), a scripted list in tests.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace core {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // The next number, uniform in [0, 1), with 24 significant bits (a single-precision value).
  virtual float Draw() = 0;
};

// Nanoseconds of the system's steady clock.
uint64_t ClockTicks();

// Every draw is seeded afresh from a reading of `clock` joined with a count of the draws
// made so far, and mixed by a 64-bit finaliser (SplitMix64), so two draws within one tick of
// the clock still differ and draws at different times are independent.
class MixedRandomSource : public RandomSource {
 public:
  explicit MixedRandomSource(std::function<uint64_t()> clock = &ClockTicks);
  float Draw() override;

 private:
  std::function<uint64_t()> clock_;
  uint64_t count_ = 0;
};

// The same generator with a fixed seed in place of the clock: the same seed, the same draws.
MixedRandomSource SeededRandomSource(uint64_t seed);

// The given draws in order, starting over after the last (0 for an empty list). Draws
// outside [0, 1) are given as they are, so a test can show how the method treats them.
class ScriptedRandomSource : public RandomSource {
 public:
  explicit ScriptedRandomSource(std::vector<float> draws) : draws_(std::move(draws)) {}
  float Draw() override;
  int drawsMade() const { return made_; }

 private:
  std::vector<float> draws_;
  int made_ = 0;
};

// The seed that a results page without a screen draws from, so its report can be
// repeated: fixed (kDefaultPageSeed) unless report-dump is given another.
inline constexpr uint64_t kDefaultPageSeed = 1;
uint64_t PageSeed();
void SetPageSeed(uint64_t seed);

}  // namespace core
