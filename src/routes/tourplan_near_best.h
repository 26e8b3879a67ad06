// TOURPLAN0's best route and similar routes, chosen while the routes are priced one by one in
// enumeration order, without a cost kept for every route.
//
// The best is the last route of least exact cost. A route is similar when its rounded cost
// lies within the tolerance of the best's rounded cost (the best itself excluded); the first
// `listCap` similar routes in enumeration order are listed, the others only counted. Both
// depend on the best, which is known only after the last route, but the best's rounded cost
// never rises, so:
// - a route beyond the tolerance of the best so far can never be similar and is dropped;
// - a route within the tolerance of the least cost any route can have is similar whatever
//   the best turns out to be, and is only counted;
// - a route that comes after listCap + 1 routes of no greater rounded cost, or after
//   listCap + 1 routes sure to be similar, is never listed (were it similar, so would they
//   be, and they come first): at most its rounded cost is kept, to be counted once the best
//   is known.
// What is kept is the few routes whose fate is still open, not a cost for each route.
#pragma once

#include <cstddef>
#include <queue>
#include <vector>

namespace routes {

class TourNearBest {
 public:
  // lowestCost: no route costs less (a bound that no route need reach).
  TourNearBest(double tolerance, double lowestCost, int listCap);

  // The route numbered `index` (0, 1, 2, .. in enumeration order) costs `cost`, exactly.
  void Offer(long long index, double cost) {
    if (cost <= bestCost_) TakeBest(index, cost);
    if (!(cost > openBound_)) Consider(index, cost);
  }

  long long bestIndex() const { return bestIndex_; }
  double bestCost() const { return bestCost_; }
  long long bestRounded() const { return bestRounded_; }

  struct Similar {
    long long index;    // the route's number in enumeration order
    long long rounded;  // its rounded cost
  };
  // After the last route: the listed similar routes in enumeration order.
  std::vector<Similar> Listed() const;
  // After the last route: the similar routes beyond the listed ones.
  long long NotListed() const;

 private:
  void TakeBest(long long index, double cost);
  void Consider(long long index, double cost);
  bool MayBeListed(long long rounded) const;
  bool Within(long long rounded, long long base) const;
  void DropBeyondTolerance();
  long long SimilarCount() const;

  double tolerance_;
  long long lowestRounded_;  // at most the rounded cost of any route
  int listCap_;
  long long bestIndex_ = -1;
  double bestCost_;
  long long bestRounded_ = 0;
  // A route costing more lies beyond the tolerance of the best so far.
  double openBound_;
  // Routes similar whatever the best turns out to be: counted, not kept.
  long long sureCount_ = 0;
  // The rounded costs of the other routes within the tolerance of the best so far.
  std::vector<long long> openCosts_;
  // The routes that may yet be listed, in enumeration order, and the listCap + 1 least
  // rounded costs among them.
  std::vector<Similar> listable_;
  std::priority_queue<long long> cheapest_;
  // Routes gone beyond the tolerance are dropped when the kept ones reach this many.
  std::size_t dropAt_;
};

}  // namespace routes
