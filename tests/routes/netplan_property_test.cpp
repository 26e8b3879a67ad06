// NETPLAN0's paths against an independent computation: on random project networks (rows in
// an order where every arc goes to a later row, node numbers shuffled over the rows, lengths
// of either sign) the shortest and the critical path are real paths from the start node to
// the end node, their totals are the sums of their arcs, and no path is shorter (longer)
// than the one reported, by a memoised search over the arcs keyed by node number.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "routes/netplan_examples.h"
#include "routes/netplan_method.h"

namespace routes {
namespace {

struct RandomNetwork {
  NetInput input;
  int start = 0, end = 0;                                // node numbers
  std::map<int, std::vector<std::pair<int, int>>> arcs;  // node -> (successor node, length)
};

RandomNetwork MakeNetwork(std::mt19937& rng) {
  const int n = std::uniform_int_distribution<int>(2, 14)(rng);
  std::vector<int> nodeOfRow(static_cast<size_t>(n) + 1);
  std::iota(nodeOfRow.begin() + 1, nodeOfRow.end(), 1);
  std::shuffle(nodeOfRow.begin() + 1, nodeOfRow.end(), rng);
  std::vector<int> places(kNetPlaces);
  std::iota(places.begin(), places.end(), 1);
  std::shuffle(places.begin(), places.end(), rng);
  RandomNetwork net;
  net.start = nodeOfRow[1];
  net.end = nodeOfRow[static_cast<size_t>(n)];
  std::vector<NetRowText> rows;
  std::uniform_int_distribution<int> length(-30, 60);
  for (int row = 1; row <= n; ++row) {
    const int node = nodeOfRow[static_cast<size_t>(row)];
    std::vector<int> later;
    for (int r = row + 1; r <= n; ++r) later.push_back(r);
    std::shuffle(later.begin(), later.end(), rng);
    const int count = row == n ? 0
                               : std::uniform_int_distribution<int>(
                                     1, std::min<int>(4, static_cast<int>(later.size())))(rng);
    std::string list;
    for (int i = 0; i < count; ++i) {
      const int to = nodeOfRow[static_cast<size_t>(later[static_cast<size_t>(i)])];
      const int len = length(rng);
      net.arcs[node].emplace_back(to, len);
      list += std::to_string(to) + "-" + std::to_string(len) + ",";
    }
    rows.push_back({std::to_string(node), std::to_string(count), list.empty() ? " " : list,
                    std::to_string(places[static_cast<size_t>(row - 1)])});
  }
  net.input = NetNetwork(std::to_string(n), rows);
  return net;
}

// Best total from `node` to the end node over every path, by memoised search.
long long Best(const RandomNetwork& net, int node, bool longest, std::map<int, long long>& memo) {
  if (node == net.end) return 0;
  if (auto found = memo.find(node); found != memo.end()) return found->second;
  long long best = longest ? -1'000'000'000 : 1'000'000'000;
  for (const auto& [to, len] : net.arcs.at(node)) {
    const long long via = len + Best(net, to, longest, memo);
    best = longest ? std::max(best, via) : std::min(best, via);
  }
  return memo[node] = best;
}

void ExpectRealPath(const RandomNetwork& net, const NetPath& path, const char* which) {
  ASSERT_GE(path.nodes.size(), 2u) << which;
  EXPECT_EQ(path.nodes.front(), net.start) << which;
  EXPECT_EQ(path.nodes.back(), net.end) << which;
  long long sum = 0;
  for (size_t i = 0; i + 1 < path.nodes.size(); ++i) {
    const auto& out = net.arcs.at(path.nodes[i]);
    const auto arc = std::find_if(out.begin(), out.end(),
                                  [&](const auto& a) { return a.first == path.nodes[i + 1]; });
    ASSERT_NE(arc, out.end()) << which << ": no arc " << path.nodes[i] << "-" << path.nodes[i + 1];
    sum += arc->second;
  }
  EXPECT_EQ(static_cast<long long>(path.total), sum) << which;
}

TEST(NetPathProperty, BothPathsAreRealAndBest) {
  std::mt19937 rng(20261213);
  for (int trial = 0; trial < 400; ++trial) {
    const RandomNetwork net = MakeNetwork(rng);
    SCOPED_TRACE("trial " + std::to_string(trial));
    const NetResult r = SolveNetwork(net.input);
    ASSERT_EQ(r.outcome, NetOutcome::kSolved);
    ExpectRealPath(net, r.shortest, "shortest");
    ExpectRealPath(net, r.critical, "critical");
    std::map<int, long long> shortMemo, longMemo;
    EXPECT_EQ(static_cast<long long>(r.shortest.total), Best(net, net.start, false, shortMemo));
    EXPECT_EQ(static_cast<long long>(r.critical.total), Best(net, net.start, true, longMemo));
  }
}

}  // namespace
}  // namespace routes
