// NETPLAN0's method: read the node rows (SuccessorList texts included), check the network,
// label it backward from the end node for the shortest and for the longest path, and keep
// both paths. The drawing places of the PositionGrid live here too: the report draws at them.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/box_limits.h"

#include "routes/netplan_types.h"

namespace routes {

// Arcs of a successor list: `count` pairs "node-length," in turn; blanks around the parts do
// not matter, the first dash separates ("3--5," is length -5), full-width "－" and "，" read
// as "-" and ",". Empty when a pair lacks its dash or its comma (fewer pairs than `count`),
// or a part is not a number; a value beyond 16 bits is returned as it rounds, for the caller
// to check.
std::optional<std::vector<NetArc>> ReadSuccessorList(std::string_view text, int count);

// PositionGrid: the twips of place 1..30 (x to the right, y downward).
double PlaceX(int place);
double PlaceY(int place);

// N, when the count text holds a whole number 2..maxRows (halves round to the even
// neighbour); the rows to read.
std::optional<int> NetCount(std::string_view count, int maxRows = kNetMaxRows);

// The rows and their faults, before any labelling: N from box 139, then every row.
NetResult ReadNetwork(const NetInput& input, int maxRows = kNetMaxRows);

// Labels `result.rows` for the shortest or the longest path; on an order error returns the
// row being labelled.
std::optional<int> LabelNetwork(const std::vector<NetRow>& rows, bool longest,
                                NetLabelling& labelling);

// Reads, checks, labels twice and walks both paths.
NetResult SolveNetwork(const NetInput& input, int maxRows = kNetMaxRows);

// NETPLAN0's entry boxes' declared limits: the node count N (2..25, the rows the entry
// screen holds), then of each of the N rows the node number (1..N), the successor count and
// the drawing place. The successor lists are text and are read with the whole network.
const std::vector<core::BoxLimit>& NetLimits();

// The boxes NetLimits reads, indexed by box number: the rows' texts and N in box 139.
std::vector<std::string> NetCells(const NetInput& input);

// NETPLAN0's results: the boxes against NetLimits first, then SolveNetwork; a successor row
// that has no successors of its own (a dead end) is named as such, not as an order error.
NetResult SolveNetplan0(const NetInput& input);

}  // namespace routes
