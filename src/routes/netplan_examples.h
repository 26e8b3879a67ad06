// NETPLAN0's worked examples, each once with its expected answer, for the numeric, golden
// and screen tests. Texts are as a user would type them into the node rows.
#pragma once

#include <string>
#include <vector>

#include "routes/netplan_types.h"

namespace routes {

// One node row as typed: node number, successor count, successor list, drawing place.
struct NetRowText {
  std::string node, count, list, place;
};

inline NetInput NetNetwork(const std::string& count, const std::vector<NetRowText>& rows,
                           const std::string& title = "网络例题") {
  NetInput input;
  input.count = count;
  input.title = title;
  for (size_t i = 0; i < rows.size() && 4 * i + 4 <= static_cast<size_t>(kNetTexts); ++i) {
    const int row = static_cast<int>(i) + 1;
    input.texts[NetBox(row, 1)] = rows[i].node;
    input.texts[NetBox(row, 2)] = rows[i].count;
    input.texts[NetBox(row, 3)] = rows[i].list;
    input.texts[NetBox(row, 4)] = rows[i].place;
  }
  return input;
}

// The help pages' network: shortest 1 -> 2 -> 4 -> 6 of 20 (at node 1 both successors give
// 20 and node 2, listed first, stays), critical 1 -> 3 -> 4 -> 6 of 21.
inline NetInput HelpNetwork() {
  return NetNetwork("6", {{"1", "2", "2-7,3-8,", "3"},
                          {"2", "1", "4-8,", "6"},
                          {"3", "2", "4-8,5-6,", "14"},
                          {"4", "1", "6-5,", "21"},
                          {"5", "1", "6-6,", "24"},
                          {"6", "0", " ", "23"}});
}
inline const std::vector<int> kHelpShortestPath = {1, 2, 4, 6};
inline constexpr float kHelpShortestTotal = 20;
inline const std::vector<int> kHelpCriticalPath = {1, 3, 4, 6};
inline constexpr float kHelpCriticalTotal = 21;
// Labels of rows 1..6 (row 0 unused).
inline const std::vector<float> kHelpShortestLabels = {-1, 20, 13, 12, 5, 6, 0};
inline const std::vector<float> kHelpLongestLabels = {-1, 21, 13, 13, 5, 6, 0};

// Two nodes, one arc of 9: both paths are 1 -> 2 of 9.
inline NetInput TwoNodeNetwork() {
  return NetNetwork("2", {{"1", "1", "2-9,", "3"}, {"2", "0", " ", "23"}}, "两个结点");
}

// Row 2 names node 1, which stands before it: the order message names node 2.
inline NetInput OrderErrorNetwork() {
  return NetNetwork("3", {{"1", "1", "2-4,", "3"}, {"2", "1", "1-5,", "13"}, {"3", "0", " ", "23"}},
                    "顺序错误");
}

// Nodes 1..n in a chain, every arc of length `length`, on places 1..n (n <= 30).
inline NetInput ChainNetwork(int n, int length = 1) {
  std::vector<NetRowText> rows;
  for (int k = 1; k <= n; ++k) {
    rows.push_back({std::to_string(k), k < n ? "1" : "0",
                    k < n ? std::to_string(k + 1) + "-" + std::to_string(length) + "," : " ",
                    std::to_string(k)});
  }
  return NetNetwork(std::to_string(n), rows, "链");
}

}  // namespace routes
