#include "routes/tourplan_near_best.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "routes/tourplan_method.h"

namespace routes {

namespace {

// The kept routes are cleared of those beyond the tolerance when they reach this many, and
// then each time they have doubled.
constexpr size_t kFirstDrop = 4096;

}  // namespace

TourNearBest::TourNearBest(double tolerance, double lowestCost, int listCap)
    : tolerance_(tolerance),
      // One below, so that no sum rounded differently from the bound can fall under it.
      lowestRounded_(static_cast<long long>(std::floor(lowestCost)) - 1),
      listCap_(listCap),
      bestCost_(std::numeric_limits<double>::infinity()),
      openBound_(std::numeric_limits<double>::infinity()),
      dropAt_(kFirstDrop) {}

// The test of a similar route, rounded costs compared with the tolerance as typed.
bool TourNearBest::Within(long long rounded, long long base) const {
  return !(tolerance_ < static_cast<double>(std::llabs(rounded - base)));
}

void TourNearBest::TakeBest(long long index, double cost) {
  bestIndex_ = index;
  bestCost_ = cost;
  bestRounded_ = RoundHalfEven(cost);
  // A cost above this rounds to more than bestRounded_ + tolerance: rounding moves a cost by
  // at most a half, and the other half covers the rounding of this sum.
  openBound_ = static_cast<double>(bestRounded_) + tolerance_ + 1;
}

void TourNearBest::Consider(long long index, double cost) {
  const long long rounded = RoundHalfEven(cost);
  if (!Within(rounded, bestRounded_)) return;
  if (MayBeListed(rounded)) {
    listable_.push_back(Similar{index, rounded});
    cheapest_.push(rounded);
    if (cheapest_.size() > static_cast<size_t>(listCap_) + 1) cheapest_.pop();
  }
  if (Within(rounded, lowestRounded_)) {
    ++sureCount_;
  } else {
    openCosts_.push_back(rounded);
  }
  if (openCosts_.size() + listable_.size() >= dropAt_) DropBeyondTolerance();
}

// A route is listed only when fewer than listCap + 1 routes before it are similar (one of them
// may be the best). Were it similar, so would be the routes before it that are sure to be,
// and those of no greater rounded cost.
bool TourNearBest::MayBeListed(long long rounded) const {
  const size_t enough = static_cast<size_t>(listCap_) + 1;
  if (sureCount_ >= static_cast<long long>(enough)) return false;
  return cheapest_.size() < enough || rounded < cheapest_.top();
}

void TourNearBest::DropBeyondTolerance() {
  std::erase_if(openCosts_, [&](long long rounded) { return !Within(rounded, bestRounded_); });
  std::erase_if(listable_, [&](const Similar& s) { return !Within(s.rounded, bestRounded_); });
  dropAt_ = std::max(kFirstDrop, 2 * (openCosts_.size() + listable_.size()));
}

std::vector<TourNearBest::Similar> TourNearBest::Listed() const {
  std::vector<Similar> listed;
  for (const Similar& s : listable_) {
    if (static_cast<int>(listed.size()) == listCap_) break;
    if (s.index != bestIndex_ && Within(s.rounded, bestRounded_)) listed.push_back(s);
  }
  return listed;
}

long long TourNearBest::SimilarCount() const {
  long long count = sureCount_;
  for (long long rounded : openCosts_) count += Within(rounded, bestRounded_) ? 1 : 0;
  // The best was counted with the others when it lies within its own tolerance.
  return Within(bestRounded_, bestRounded_) ? count - 1 : count;
}

long long TourNearBest::NotListed() const {
  return std::max(0LL, SimilarCount() - static_cast<long long>(Listed().size()));
}

}  // namespace routes
