/*
 * Solves the older closed-tour and open-route problems by writing every visiting order of the
 * movable stations as a decimal code, one digit a station, and summing each route's integer
 * length. OldRouteCodes builds the codes from fixed tables of 24 and 120 orders, and grows the
 * longer lists by inserting 7 and then 8. SolveOldTourTable prices the codes in that order.
 * SolveOldTour first runs CheckLimits on the stored texts, then either reports an N out of range
 * or builds the 1-based table and solves it.
 */
#include "routes/tourplan_old_method.h"

#include <algorithm>
#include <limits>

#include "core/number_box.h"
#include "core/number_text.h"

namespace routes {

namespace {

// Clamping keeps a far-off count inside 32 bits for the conversion below, and ±1000 is still
// outside every kind's range.
constexpr int kCountClamp = 1000;

int CodeOf(const std::vector<int>& digits) {
  int code = 0;
  for (int d : digits) code = code * 10 + d;
  return code;
}

// Every order of `rest` after the fixed leading digits, in ascending code order.
void AppendAscending(std::vector<int> lead, std::vector<int> rest, std::vector<int>& codes) {
  std::sort(rest.begin(), rest.end());
  do {
    std::vector<int> digits = lead;
    digits.insert(digits.end(), rest.begin(), rest.end());
    codes.push_back(CodeOf(digits));
  } while (std::next_permutation(rest.begin(), rest.end()));
}

// Each digit of drop must occur in digits, since erase is given whatever find returns.
std::vector<int> Without(std::vector<int> digits, std::initializer_list<int> drop) {
  for (int d : drop) digits.erase(std::find(digits.begin(), digits.end(), d));
  return digits;
}

// The first digits come in the order 2, 4, 3, 5, each followed by the other three in ascending
// order: 2345, 2354 .. 2543, then 4235.
std::vector<int> Orders24() {
  std::vector<int> codes;
  for (int first : {2, 4, 3, 5}) AppendAscending({first}, Without({2, 3, 4, 5}, {first}), codes);
  return codes;
}

std::vector<int> Orders120() {
  std::vector<int> codes;
  for (int a = 2; a <= 6; ++a) {
    for (int b = 2; b <= 6; ++b) {
      if (b == a) continue;
      const size_t start = codes.size();
      AppendAscending({a, b}, Without({2, 3, 4, 5, 6}, {a, b}), codes);
      // In the block led by 3, 2 the third and fourth codes change places, giving 32456, 32465,
      // 32564, 32546, 32645, 32654.
      if (a == 3 && b == 2) std::swap(codes[start + 2], codes[start + 3]);
    }
  }
  return codes;
}

// Each code gives len+1 codes: `digit` after the last place, then one place further
// forward each time, last in front of the first.
std::vector<int> InsertDigit(const std::vector<int>& codes, int digit) {
  std::vector<int> out;
  // A code holds the digit-2 digits 2..digit-1, so it yields digit-1 codes: 120 codes with 7 give
  // 720.
  out.reserve(codes.size() * (digit - 1));
  for (int code : codes) {
    const std::vector<int> digits = CodeDigits(code);
    // From 23456 and 7 this gives 234567, 234576, 234756, 237456, 273456, 723456.
    for (int place = static_cast<int>(digits.size()); place >= 0; --place) {
      std::vector<int> grown = digits;
      grown.insert(grown.begin() + place, digit);
      out.push_back(CodeOf(grown));
    }
  }
  return out;
}

// N as read: the number rounded to the nearest whole number, halves to even; clamped far
// outside the range.
std::optional<int> OldStationCount(const std::string& text) {
  const std::optional<double> value = core::BoxNumber(text, core::BlankBox::kZero);
  if (!value) return std::nullopt;
  const double clamped = std::clamp(*value, -double{kCountClamp}, double{kCountClamp});
  return *core::WholeNumber(clamped, core::WholeWidth::k32);
}

}  // namespace

// For either kind m, the count of movable stations, runs 4..7, which are the only lengths
// OldRouteCodes fills.
int OldTourMinStations(TourKind kind) { return kind == TourKind::kOpen ? 6 : 5; }
int OldTourMaxStations(TourKind kind) { return kind == TourKind::kOpen ? 9 : 8; }

std::vector<int> CodeDigits(int code) {
  std::vector<int> digits;
  for (; code > 0; code /= 10) digits.insert(digits.begin(), code % 10);
  return digits;
}

std::vector<int> OldRouteCodes(int m) {
  switch (m) {
    // clang-format off
    case 4: return Orders24();
    case 5: return Orders120();
    case 6: return InsertDigit(Orders120(), 7);
    case 7: return InsertDigit(InsertDigit(Orders120(), 7), 8);
    default: return {};
      // clang-format on
  }
}

std::optional<OldTourLimitFault> CheckLimits(const OldTourInput& input, TourKind kind) {
  const std::optional<int> n = OldStationCount(input.count);
  if (!n) return OldTourLimitFault{OldTourFault::kCount, 139, 0, 0, input.count};
  // An N out of range is no fault here; SolveOldTour reports it as kOutOfRange.
  if (*n < OldTourMinStations(kind) || *n > OldTourMaxStations(kind)) return std::nullopt;
  for (int i = 1; i <= *n; ++i) {
    for (int j = 1; j <= *n; ++j) {
      // The block is packed row after row with stride N, so N = 6 puts row 2, column 3 at box 9.
      const int box = (i - 1) * *n + j;
      const std::string& text = core::BoxText(input.cells, box);
      const std::optional<double> value = core::BoxNumber(text, core::BlankBox::kZero);
      if (!value) return OldTourLimitFault{OldTourFault::kCellText, box, i, j, text};
      if (!core::WholeNumber(*value, core::WholeWidth::k32)) {
        return OldTourLimitFault{OldTourFault::kCellSize, box, i, j, text};
      }
    }
  }
  return std::nullopt;
}

OldTourResult SolveOldTourTable(TourKind kind, std::vector<std::vector<long long>> dist) {
  OldTourResult r;
  r.kind = kind;
  r.outcome = OldTourOutcome::kSolved;
  r.n = static_cast<int>(dist.size()) - 1;
  r.m = kind == TourKind::kOpen ? r.n - 2 : r.n - 1;
  r.dist = std::move(dist);
  const int end = kind == TourKind::kOpen ? r.n : 1;
  // Up to m = 5, which is at most 120 routes, every route is listed; beyond that only the routes
  // that become or tie the best are listed.
  const bool listAll = r.m <= 5;
  long long best = std::numeric_limits<long long>::max();
  bool any = false;
  for (int code : OldRouteCodes(r.m)) {
    const std::vector<int> d = CodeDigits(code);
    long long length = r.dist[1][d[0]];
    for (int k = 0; k + 1 < r.m; ++k) length += r.dist[d[k]][d[k + 1]];
    length += r.dist[d[r.m - 1]][end];
    const bool taken = !any || length <= best;
    if (listAll || taken) r.listed.push_back(OldRoute{code, length});
    if (!taken) continue;
    // A tie keeps the previous best as second, and a shorter route clears the tie: lengths 10, 8,
    // 8 end tied, while 10, 8, 8, 7 do not.
    if (any && length == best) {
      r.second = r.best;
      r.tie = true;
    } else {
      r.tie = false;
    }
    r.best = OldRoute{code, length};
    best = length;
    any = true;
  }
  return r;
}

OldTourResult SolveOldTour(const OldTourInput& input, TourKind kind) {
  OldTourResult r;
  r.kind = kind;
  r.title = input.title;
  if (auto fault = CheckLimits(input, kind)) {
    r.fault = std::move(fault);
    return r;
  }
  const int n = *OldStationCount(input.count);
  if (n < OldTourMinStations(kind) || n > OldTourMaxStations(kind)) {
    r.n = n;
    r.outcome = OldTourOutcome::kOutOfRange;
    return r;
  }
  std::vector<std::vector<long long>> dist(n + 1, std::vector<long long>(n + 1, 0));
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      // CheckLimits has passed by now, so each cell reads as a number that converts; the value_or
      // and the dereference rely on that.
      const double value =
          core::BoxNumber(core::BoxText(input.cells, (i - 1) * n + j), core::BlankBox::kZero)
              .value_or(0);
      dist[i][j] = *core::WholeNumber(value, core::WholeWidth::k32);
    }
  }
  OldTourResult solved = SolveOldTourTable(kind, std::move(dist));
  // SolveOldTourTable returns a fresh result, so the title is set again here.
  solved.title = input.title;
  solved.printerCopy = core::ParseNumber(input.printFlag) == 1;
  return solved;
}

}  // namespace routes
