/*
 * Turns the entry screen's texts into a checked network and its two paths. ReadNetwork parses N
 * and then each row in box order, stopping at the first fault it meets. LabelNetwork then labels
 * the rows backward from row N, which needs every successor to stand in a later row that was
 * itself labelled. Walk follows the chosen next rows from row 1 to row N. SolveNetwork runs the
 * labelling and the walk for the shortest path first and the longest second, SolveNetplan0 checks
 * the declared box limits before all of it, and PlaceX and PlaceY map a drawing place to twips for
 * the report.
 */
#include "routes/netplan_method.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "core/full_width.h"
#include "core/number_box.h"
#include "core/number_text.h"

namespace routes {
namespace {

constexpr float kShortestStart = 999999;  // no candidate reaches it: 31 arcs of 32767
constexpr float kLongestStart = -999999;

// Full-width dash and comma, as a Chinese input method types them.
constexpr std::string_view kWideDash = "\xEF\xBC\x8D";   // "－"
constexpr std::string_view kWideComma = "\xEF\xBC\x8C";  // "，"

// Only these two byte sequences change; any other multibyte character passes through byte by byte,
// so ReadNetwork can still spot full-width characters that remain afterwards.
std::string Narrowed(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (text.substr(i, kWideDash.size()) == kWideDash) {
      out += '-';
      i += kWideDash.size();
    } else if (text.substr(i, kWideComma.size()) == kWideComma) {
      out += ',';
      i += kWideComma.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

// A whole number from a box or a part of a list: the strict number rounded, halves to the
// even neighbour; values beyond 32 bits come back as the nearest 32-bit end, for the range
// checks to refuse.
std::optional<int> Whole(std::string_view text, core::BlankBox blank) {
  const std::optional<double> value = core::BoxNumber(text, blank);
  if (!value) return std::nullopt;
  // Example: 7.5 rounds to 8 and 6.5 to 6, while 3e10 has no 32-bit value and comes back as the
  // int32 maximum.
  if (const std::optional<int32_t> whole = core::WholeNumber(*value, core::WholeWidth::k32)) {
    return *whole;
  }
  return *value > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
}

bool InRange(const std::optional<int>& value, int lo, int hi) {
  // A missing value counts as out of range, so a blank or non-number box fails the same check as a
  // number outside lo..hi.
  return value && *value >= lo && *value <= hi;
}

// Takes the result by value and returns it marked as a fault, keeping whatever rows were read
// before the fault; node and other stay 0 where the fault has none.
NetResult Fault(NetResult result, NetFault fault, int row, std::string text, int node = 0,
                int other = 0) {
  result.outcome = NetOutcome::kFault;
  result.fault = NetFaultInfo{fault, row, node, other, std::move(text)};
  return result;
}

// The path from row 1 along the rows through which the labels were set; at most N steps.
std::optional<NetPath> Walk(const std::vector<NetRow>& rows, const NetLabelling& labelling) {
  // rows keeps an unused slot 0, so n is the end row's index.
  const int n = static_cast<int>(rows.size()) - 1;
  NetPath path;
  path.nodes.push_back(rows[1].node);
  int r = 1;
  for (int steps = 0; r != n; ++steps) {
    r = labelling.nextRow[r];
    // A nextRow of 0 marks a row that was never labelled, and the step count bounds the walk to n
    // links, so a labelling that does not lead to row n ends in nullopt rather than a loop.
    if (r <= 0 || r > n || steps >= n) return std::nullopt;
    path.nodes.push_back(rows[r].node);
  }
  // The total is row 1's label, which is the sum of the arc lengths along the chosen rows.
  path.total = labelling.labels[1];
  return path;
}

}  // namespace

std::optional<std::vector<NetArc>> ReadSuccessorList(std::string_view text, int count) {
  std::string rest = Narrowed(text);
  std::vector<NetArc> arcs;
  // Each pass takes the first comma and the first dash of what is left: for "2-5,3-7," with count
  // 2, the first pass reads node 2 and length 5, then erases through the comma and leaves "3-7,".
  // Text after the count-th pair is ignored, and a count of 0 yields an empty list whatever the
  // text is.
  for (int i = 0; i < count; ++i) {
    const size_t comma = rest.find(',');
    const size_t dash = rest.find('-');
    // A dash after the comma means this pair has no dash of its own, as in "2,3-7,".
    if (comma == std::string::npos || dash == std::string::npos || dash > comma) {
      return std::nullopt;
    }
    const std::optional<int> node =
        Whole(std::string_view(rest).substr(0, dash), core::BlankBox::kRefused);
    const std::optional<int> length =
        Whole(std::string_view(rest).substr(dash + 1, comma - dash - 1), core::BlankBox::kRefused);
    if (!node || !length) return std::nullopt;
    arcs.push_back(NetArc{*node, *length});
    rest.erase(0, comma + 1);
  }
  return arcs;
}

// Places 1..5 share x 150, 6..10 share x 2400, and so on up to 26..30 at x 14500; place 25 alone
// moves to x 9000. The tables cover only places 1..30, which ReadNetwork checks.
double PlaceX(int place) {
  static constexpr std::array<double, 6> kColumnX = {150, 2400, 4800, 7000, 11000, 14500};
  if (place == 25) return 9000;  // the one place out of its column
  return kColumnX[static_cast<size_t>((place - 1) / 5)];
}

// This gives the row within a column: place 12 has index 11 % 5 = 1, so y is 4200, and PlaceX(12)
// is 4800.
double PlaceY(int place) {
  static constexpr std::array<double, 5> kRowY = {2500, 4200, 5800, 7900, 9200};
  return kRowY[static_cast<size_t>((place - 1) % 5)];
}

std::optional<int> NetCount(std::string_view count, int maxRows) {
  const std::optional<int> n = Whole(count, core::BlankBox::kRefused);
  if (!InRange(n, 2, maxRows)) return std::nullopt;
  return n;
}

NetResult ReadNetwork(const NetInput& input, int maxRows) {
  NetResult result;
  result.title = input.title;
  result.maxRows = maxRows;
  const std::optional<int> count = NetCount(input.count, maxRows);
  if (!count) return Fault(std::move(result), NetFault::kCount, 0, input.count);
  const int n = *count;
  result.count = n;
  // Slot 0 of rows and of seen stays unused, so row k and node v index them directly.
  result.rows.assign(static_cast<size_t>(n) + 1, NetRow{});
  std::vector<bool> seen(static_cast<size_t>(n) + 1, false);
  auto text = [&](int row, int column) -> const std::string& {
    return core::BoxText(input.texts, NetBox(row, column));
  };
  // Rows are checked in box order, and each row's columns left to right. The first failing check
  // returns, so a fault names the earliest bad box and the rows after it stay default.
  for (int k = 1; k <= n; ++k) {
    NetRow& row = result.rows[k];
    const std::optional<int> node = Whole(text(k, 1), core::BlankBox::kRefused);
    if (!InRange(node, 1, n)) return Fault(std::move(result), NetFault::kNodeNumber, k, text(k, 1));
    row.node = *node;
    // With N distinct node numbers in 1..N, the nodes form a permutation of 1..N, so LabelNetwork
    // and the report can map each node back to one row.
    if (seen[row.node]) {
      return Fault(std::move(result), NetFault::kDuplicateNode, k, text(k, 1), row.node);
    }
    seen[row.node] = true;
    // As NetLimits declares it: the end node's 0 is typed, a blank is no count.
    const std::optional<int> successors = Whole(text(k, 2), core::BlankBox::kRefused);
    if (!InRange(successors, 0, kNetMaxSuccessors)) {
      return Fault(std::move(result), NetFault::kSuccessorCount, k, text(k, 2), row.node);
    }
    // A successor count of 0 reads no pairs, so the end row's list may be empty or hold anything.
    std::optional<std::vector<NetArc>> arcs = ReadSuccessorList(text(k, 3), *successors);
    if (!arcs) {
      // Narrowed has already turned the two full-width signs the list accepts into plain ones, so
      // any full-width character still present gets its own message.
      const NetFault fault = core::HoldsFullWidth(Narrowed(text(k, 3)))
                                 ? NetFault::kSuccessorFullWidth
                                 : NetFault::kSuccessorText;
      return Fault(std::move(result), fault, k, text(k, 3), row.node);
    }
    for (const NetArc& arc : *arcs) {
      if (arc.to < 1 || arc.to > n) {
        return Fault(std::move(result), NetFault::kSuccessorNode, k, text(k, 3), row.node, arc.to);
      }
      // Whole clamps huge values to the 32-bit ends, so any length outside the 16-bit range,
      // however large, is caught here.
      if (arc.length < std::numeric_limits<int16_t>::min() ||
          arc.length > std::numeric_limits<int16_t>::max()) {
        return Fault(std::move(result), NetFault::kLength, k, text(k, 3), row.node, arc.to);
      }
    }
    row.arcs = std::move(*arcs);
    const std::optional<int> place = Whole(text(k, 4), core::BlankBox::kRefused);
    if (!InRange(place, 1, kNetPlaces)) {
      return Fault(std::move(result), NetFault::kPlace, k, text(k, 4), row.node);
    }
    row.place = *place;
  }
  // Only the start row is checked for successors here; a later row without any shows up during
  // labelling.
  if (result.rows[1].arcs.empty()) {
    return Fault(std::move(result), NetFault::kNoStart, 1, text(1, 2), result.rows[1].node);
  }
  return result;
}

std::optional<int> LabelNetwork(const std::vector<NetRow>& rows, bool longest,
                                NetLabelling& labelling) {
  const int n = static_cast<int>(rows.size()) - 1;
  std::vector<int> rowOfNode(static_cast<size_t>(n) + 1, 0);
  // After ReadNetwork the node numbers are a permutation of 1..n, so each node maps to exactly one
  // row.
  for (int k = 1; k <= n; ++k) rowOfNode[rows[k].node] = k;
  labelling.labels.assign(static_cast<size_t>(n) + 1, -1);
  labelling.nextRow.assign(static_cast<size_t>(n) + 1, 0);
  // A row is labelled or not by a flag of its own: a label may be negative (arcs of negative
  // length), so the sign of the label cannot tell.
  std::vector<bool> labelled(static_cast<size_t>(n) + 1, false);
  // The end row's label is fixed at 0, and its own arcs, if it has any, are never read.
  labelling.labels[n] = 0;
  labelled[n] = true;
  // Rows are labelled from n-1 down to 1, so a successor already has a label only when it stands
  // in a later row that has successors of its own, or is row n.
  for (int a = n - 1; a >= 1; --a) {
    // The start value loses to any real candidate, so the first arc always sets the label; after
    // that, the strict comparison keeps the earlier arc on a tie.
    float best = longest ? kLongestStart : kShortestStart;
    for (const NetArc& arc : rows[a].arcs) {
      const int r = rowOfNode[arc.to];
      // An unlabelled successor stops the whole labelling. The caller tells an earlier row from a
      // later dead end by comparing unlabelledRow with the returned row.
      if (!labelled[r]) {
        labelling.unlabelledRow = r;
        return a;
      }
      // Example: successors labelled 4 and 6, reached by arcs of length 3 and 2, give candidates 7
      // and 8; the shortest pass keeps 7 and its row, and the longest keeps 8.
      const float candidate = labelling.labels[r] + static_cast<float>(arc.length);
      if (longest ? candidate > best : candidate < best) {
        best = candidate;
        labelling.labels[a] = candidate;
        labelling.nextRow[a] = r;
        labelled[a] = true;
      }
    }
  }
  return std::nullopt;
}

NetResult SolveNetwork(const NetInput& input, int maxRows) {
  NetResult result = ReadNetwork(input, maxRows);
  if (result.outcome != NetOutcome::kSolved) return result;
  // The shortest labelling runs first. An order error or a missing path in it returns before the
  // longest pass, leaving longestLabels and critical empty.
  for (const bool longest : {false, true}) {
    NetLabelling& labelling = longest ? result.longestLabels : result.shortestLabels;
    if (const std::optional<int> row = LabelNetwork(result.rows, longest, labelling)) {
      result.outcome = NetOutcome::kOrderError;
      result.orderNode = result.rows[*row].node;
      result.orderRow = *row;
      result.orderSuccessorRow = labelling.unlabelledRow;
      return result;
    }
    std::optional<NetPath> path = Walk(result.rows, labelling);
    if (!path) {
      // The no-path fault quotes row 1's successor count box as its text.
      const std::string count = core::BoxText(input.texts, NetBox(1, 2));
      return Fault(std::move(result), NetFault::kNoPath, 1, count, result.rows[1].node);
    }
    (longest ? result.critical : result.shortest) = std::move(*path);
  }
  return result;
}

// The table is built on the first call, and the same reference is returned after that for the rest
// of the program's life.
const std::vector<core::BoxLimit>& NetLimits() {
  using core::BoxHolds;
  // Node rows lie four boxes apart: node, successor count, successor list, place. Every
  // number is held in 16 bits and none is blank (the end node's successor count is typed 0);
  // N is at most the rows the entry screen holds.
  static const std::vector<core::BoxLimit> limits = {
      {.box = kNetCountBox,
       .name = "结点总数",
       .holds = BoxHolds::kWhole,
       .lo = 2,
       .hi = kNetEntryRows},
      {.box = NetBox(1, 1),
       .name = "第{r}行结点",
       .holds = BoxHolds::kWhole,
       .lo = 1,
       .hiCountBox = kNetCountBox,
       .runCountBox = kNetCountBox,
       .rowStride = 4},
      {.box = NetBox(1, 2),
       .name = "第{r}行链数",
       .holds = BoxHolds::kWhole,
       .lo = 0,
       .hi = kNetMaxSuccessors,
       .runCountBox = kNetCountBox,
       .rowStride = 4},
      {.box = NetBox(1, 4),
       .name = "第{r}行图位",
       .holds = BoxHolds::kWhole,
       .lo = 1,
       .hi = kNetPlaces,
       .runCountBox = kNetCountBox,
       .rowStride = 4},
  };
  return limits;
}

std::vector<std::string> NetCells(const NetInput& input) {
  // N is kept in its own field, not in texts, so it is passed in as box 139 for the limit checks.
  return core::BoxCells(input.texts, {{kNetCountBox, input.count}});
}

NetResult SolveNetplan0(const NetInput& input) {
  // The declared limits are checked before any parsing. A limit fault yields a result with only
  // title, outcome and limit set, so rows and count stay empty.
  if (std::optional<core::BoxFault> fault = core::CheckBoxes(NetLimits(), NetCells(input))) {
    NetResult refused;
    refused.title = input.title;
    refused.outcome = NetOutcome::kFault;
    refused.limit = std::move(fault);
    return refused;
  }
  // Reads at most kNetEntryRows, the 25 rows the entry screen holds, not the 31 the stored texts
  // could fit.
  NetResult result = SolveNetwork(input, kNetEntryRows);
  // A later row is left unlabelled only when it has no successors: a dead end, not a
  // successor written too early.
  if (result.outcome == NetOutcome::kOrderError && result.orderSuccessorRow > result.orderRow) {
    const int row = result.orderSuccessorRow;
    const int node = result.rows[row].node;
    return Fault(std::move(result), NetFault::kNoStart, row,
                 core::BoxText(input.texts, NetBox(row, 2)), node);
  }
  return result;
}

}  // namespace routes
