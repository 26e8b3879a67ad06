// DoPerms: every distinct order of the items a[1..i], delivered one by one to a visitor in a
// fixed order that decides which of equally good routes wins and how similar routes are
// listed. Items 2 3 4 come as 2 3 4, 3 2 4, 2 4 3, 4 2 3, 4 3 2, 3 4 2: the item that stood
// last keeps its place while the others are arranged, then the item before it moves to the
// last place, and so on down to the first. A value that already stood last is not moved
// there again, so equal items give each distinct order once (1 1 2 gives 1 1 2, 1 2 1, 2 1 1).
//
// Conventions: `a` is 1-based, a[0] an unused placeholder; a[1..i] are permuted in place and
// hold their call order again on return; a[i+1..] stay. No order is stored: the caller
// prices each order as it comes, and PermutationAt gives back any order by its number.
#pragma once

#include <array>
#include <utility>
#include <vector>

namespace routes {

inline constexpr int kMaxPermItems = 15;

// Calls visit(a) for every distinct arrangement of a[1..i] (1 <= i < a.size(), i <= 15).
template <class Visit>
void DoPerms(std::vector<int>& a, int i, Visit& visit) {
  const std::vector<int>& arrangement = a;
  if (i <= 1) {
    visit(arrangement);
    return;
  }
  if (i == 2) {  // the general step below for two items, spelled out: most calls end here
    visit(arrangement);
    if (a[1] == a[2]) return;
    std::swap(a[1], a[2]);
    visit(arrangement);
    std::swap(a[1], a[2]);
    return;
  }
  DoPerms(a, i - 1, visit);
  std::array<int, kMaxPermItems + 1> used;  // used[j]: a value that stood at position i
  for (int j = 1; j <= i; ++j) used[j] = a[i];
  for (int k = i - 1; k >= 1; --k) {
    bool seen = false;
    for (int j = k + 1; j <= i && !seen; ++j) seen = a[k] == used[j];
    if (seen) continue;
    used[k] = a[k];
    std::swap(a[i], a[k]);
    DoPerms(a, i - 1, visit);
    std::swap(a[i], a[k]);
  }
}

// The arrangement that DoPerms delivers as number r (from 0) for distinct items a[1..m]:
// at level i the orders come in i blocks of (i-1)! each, the first with a[i] in place, block
// b with a[i] and a[i-b] exchanged, so r is read digit by digit in the factorial base.
inline std::vector<int> PermutationAt(std::vector<int> a, long long r) {
  const int m = static_cast<int>(a.size()) - 1;
  std::vector<long long> factorial(m + 1, 1);
  for (int k = 2; k <= m; ++k) factorial[k] = factorial[k - 1] * k;
  for (int i = m; i >= 2; --i) {
    const long long block = r / factorial[i - 1];
    r %= factorial[i - 1];
    if (block > 0) std::swap(a[i], a[i - block]);
  }
  return a;
}

}  // namespace routes
