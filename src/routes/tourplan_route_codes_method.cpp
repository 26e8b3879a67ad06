#include "routes/tourplan_route_codes_method.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "core/number_box.h"
#include "core/number_text.h"
#include "routes/route_perms.h"

namespace routes {

namespace {

constexpr int kCountClamp = 1000;

int CodeOf(const std::vector<int>& digits) {
  int code = 0;
  for (int d : digits) code = code * 10 + d;
  return code;
}

// Every code of the stations 2..m+1 once, as DoPerms (the current method's enumerator)
// delivers them; the lists below set their own order.
std::vector<int> EveryCode(int m) {
  std::vector<int> stations{0};
  for (int s = 2; s <= m + 1; ++s) stations.push_back(s);
  std::vector<int> codes;
  auto collect = [&](const std::vector<int>& a) {
    codes.push_back(CodeOf(std::vector<int>(a.begin() + 1, a.end())));
  };
  DoPerms(stations, m, collect);
  return codes;
}

// The list of 24 stands in groups of one first digit, the groups in the order 2, 4, 3, 5 and
// each group in ascending order.
std::vector<int> Orders24() {
  static constexpr std::array<int, 4> kFirstDigits = {2, 4, 3, 5};
  auto group = [](int code) {
    return std::ranges::find(kFirstDigits, code / 1000) - kFirstDigits.begin();
  };
  std::vector<int> codes = EveryCode(4);
  std::ranges::sort(codes, [&](int x, int y) {
    return std::pair{group(x), x} < std::pair{group(y), y};
  });
  return codes;
}

// The list of 120 stands in ascending order, and so in groups of the first pair of digits 23,
// 24, .., 65, except for one pair of codes: in the group 32 the third and fourth codes stand
// the other way round, 32564 before 32546. The screens print every route of this list in its
// order (N = 7 open, N = 6 closed), and the lists of 720 and 5040 are grown from it, so the
// pair decides where these routes stand in every printed list and, when two of them are
// equally short, which is reported (the later one). The reports where every route ties print
// the lists whole and show it.
constexpr std::pair<int, int> kOrders120Exchanged = {32546, 32564};

std::vector<int> Orders120() {
  std::vector<int> codes = EveryCode(5);
  std::ranges::sort(codes);
  std::iter_swap(std::ranges::find(codes, kOrders120Exchanged.first),
                 std::ranges::find(codes, kOrders120Exchanged.second));
  return codes;
}

// Each code gives len+1 codes: `digit` after the last place, then one place further
// forward each time, last in front of the first.
std::vector<int> InsertDigit(const std::vector<int>& codes, int digit) {
  std::vector<int> out;
  out.reserve(codes.size() * (digit - 1));
  for (int code : codes) {
    const std::vector<int> digits = CodeDigits(code);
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

const std::vector<core::BoxLimit>& OldTourCountLimits() {
  // N is as large as the N x N table typed into the boxes allows; a count the solvers do not
  // take is said in the report ("结点个数约定为").
  static const std::vector<core::BoxLimit> limits = {
      {.box = kOldCountBox,
       .name = "结点个数",
       .holds = core::BoxHolds::kWhole,
       .lo = 0,
       .hi = kOldMaxCount,
       .blank = core::BlankBox::kZero,
       .width = core::WholeWidth::k32},
  };
  return limits;
}

std::vector<core::BoxLimit> OldTourLimits(TourKind kind, const std::string& count) {
  std::vector<core::BoxLimit> limits = OldTourCountLimits();
  const std::optional<int> n = OldStationCount(count);
  if (!n || *n < OldTourMinStations(kind) || *n > OldTourMaxStations(kind)) return limits;
  // One row a cell: where a cell stands in the table depends on N as typed. Every leg is
  // typed; a point's distance to itself is never on a route and may be left empty.
  for (int i = 1; i <= *n; ++i) {
    for (int j = 1; j <= *n; ++j) {
      limits.push_back(
          {.box = (i - 1) * *n + j,
           .name = "第" + std::to_string(i) + "点到第" + std::to_string(j) + "点的距离",
           .holds = core::BoxHolds::kWhole,
           .lo = std::numeric_limits<int32_t>::min(),
           .hi = std::numeric_limits<int32_t>::max(),
           .blank = i == j ? core::BlankBox::kZero : core::BlankBox::kRefused,
           .width = core::WholeWidth::k32});
    }
  }
  return limits;
}

std::optional<core::BoxFault> CheckLimits(const OldTourInput& input, TourKind kind) {
  return core::CheckBoxes(OldTourLimits(kind, input.count),
                          core::BoxCells(input.cells, {{kOldCountBox, input.count}}));
}

OldTourResult SolveOldTourTable(TourKind kind, std::vector<std::vector<long long>> dist) {
  OldTourResult r;
  r.kind = kind;
  r.outcome = OldTourOutcome::kSolved;
  r.n = static_cast<int>(dist.size()) - 1;
  r.m = kind == TourKind::kOpen ? r.n - 2 : r.n - 1;
  r.dist = std::move(dist);
  const int end = kind == TourKind::kOpen ? r.n : 1;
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
  // The rows after the count's are the N x N cells in order.
  const std::vector<core::BoxLimit> limits = OldTourLimits(kind, input.count);
  std::vector<std::vector<long long>> dist(n + 1, std::vector<long long>(n + 1, 0));
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      const core::BoxLimit& cell = limits[static_cast<size_t>((i - 1) * n + j)];
      dist[i][j] = static_cast<long long>(core::BoxValue(cell, input.cells));
    }
  }
  OldTourResult solved = SolveOldTourTable(kind, std::move(dist));
  solved.title = input.title;
  solved.printerCopy = core::ParseNumber(input.printFlag) == 1;
  return solved;
}

}  // namespace routes
