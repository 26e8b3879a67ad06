// Independent optima for the transportation and assignment property tests (TRANSPORT0,
// ASSIGN and their spreadsheet editions): a min-cost flow by successive shortest paths, every
// permutation of an assignment, and the random tables both draw from.
#pragma once

#include <algorithm>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

namespace transport_optima {

using Matrix = std::vector<std::vector<long long>>;  // [i][j], 0-based

// Least cost of a balanced transportation problem: successive shortest paths (Bellman-Ford on
// the residual network), whole-number data.
inline long long MinCostFlow(const Matrix& cost, const std::vector<long long>& supply,
                             const std::vector<long long>& demand) {
  // Nodes 0..m-1 are the supplies, m..m+n-1 the demands, then the source and the sink.
  const int m = static_cast<int>(supply.size()), n = static_cast<int>(demand.size());
  const int nodes = m + n + 2, source = m + n, sink = m + n + 1;
  struct Edge {
    int to;
    long long cap, cost;
  };
  std::vector<Edge> edges;
  std::vector<std::vector<int>> out(nodes);
  // Each edge is pushed right before its reverse, so edge e's partner is e ^ 1; the reverse starts
  // at capacity 0 with the negated cost and carries the flow that can be undone.
  auto add = [&](int a, int b, long long cap, long long c) {
    out[a].push_back(static_cast<int>(edges.size()));
    edges.push_back({b, cap, c});
    out[b].push_back(static_cast<int>(edges.size()));
    edges.push_back({a, 0, -c});
  };
  // The total supply is both the flow sought and the capacity of every route edge, so a route
  // never limits a shipment.
  const long long big = std::accumulate(supply.begin(), supply.end(), 0LL);
  for (int i = 0; i < m; ++i) add(source, i, supply[i], 0);
  for (int j = 0; j < n; ++j) add(m + j, sink, demand[j], 0);
  for (int i = 0; i < m; ++i) {
    for (int j = 0; j < n; ++j) add(i, m + j, big, cost[i][j]);
  }
  long long flow = 0, total = 0;
  // Unreached nodes hold inf; the loop below skips them, so inf itself is never added to a cost.
  const long long inf = std::numeric_limits<long long>::max() / 4;
  while (flow < big) {
    std::vector<long long> dist(nodes, inf);
    std::vector<int> via(nodes, -1);
    dist[source] = 0;
    // Bellman-Ford, because reverse edges carry negative costs: at most `nodes` rounds, ending
    // early once a round changes no distance.
    for (int round = 0; round < nodes; ++round) {
      bool changed = false;
      for (int a = 0; a < nodes; ++a) {
        if (dist[a] == inf) continue;
        for (int e : out[a]) {
          if (edges[e].cap > 0 && dist[a] + edges[e].cost < dist[edges[e].to]) {
            dist[edges[e].to] = dist[a] + edges[e].cost;
            via[edges[e].to] = e;
            changed = true;
          }
        }
      }
      if (!changed) break;
    }
    // With no path left to the sink, the cost of the flow sent so far is returned.
    if (dist[sink] == inf) break;
    // The bottleneck is found by walking back from the sink; edges[via[v] ^ 1].to is the node that
    // edge via[v] leaves.
    long long push = big - flow;
    for (int v = sink; v != source; v = edges[via[v] ^ 1].to)
      push = std::min(push, edges[via[v]].cap);
    for (int v = sink; v != source; v = edges[via[v] ^ 1].to) {
      edges[via[v]].cap -= push;
      edges[via[v] ^ 1].cap += push;
    }
    flow += push;
    // Each path adds its flow times its length: one supply of 5 and one demand of 5 at cost 3 give
    // one path, push 5, total 15.
    total += push * dist[sink];
  }
  return total;
}

// Tries every order of columns, starting from the sorted one so next_permutation visits all n!;
// perm[i] is row i's column.
inline long long BruteForceAssignment(const Matrix& cost) {
  const int n = static_cast<int>(cost.size());
  std::vector<int> perm(n);
  std::iota(perm.begin(), perm.end(), 0);
  long long best = std::numeric_limits<long long>::max();
  do {
    long long sum = 0;
    for (int i = 0; i < n; ++i) sum += cost[i][perm[i]];
    best = std::min(best, sum);
  } while (std::next_permutation(perm.begin(), perm.end()));
  return best;
}

// Each cost is drawn uniformly from 0 to `top`, both ends included.
inline Matrix RandomCosts(std::mt19937& random, int m, int n, int top) {
  std::uniform_int_distribution<int> value(0, top);
  Matrix cost(m, std::vector<long long>(n));
  for (auto& row : cost) {
    for (auto& c : row) c = value(random);
  }
  return cost;
}

// Amounts summing to `total`, each at least 0; degenerate sets repeat partial sums.
inline std::vector<long long> RandomSplit(std::mt19937& random, int parts, long long total) {
  // Drawing parts - 1 cut points in [0, total] and sorting them with 0 and total makes the gaps
  // the amounts: parts 3, total 10 and cuts 7 and 2 give 0, 2, 7, 10, so 2, 5 and 3.
  std::uniform_int_distribution<long long> cut(0, total);
  std::vector<long long> cuts{0, total};
  for (int k = 1; k < parts; ++k) cuts.push_back(cut(random));
  std::sort(cuts.begin(), cuts.end());
  std::vector<long long> amounts;
  for (int k = 0; k < parts; ++k) amounts.push_back(cuts[k + 1] - cuts[k]);
  return amounts;
}

}  // namespace transport_optima
