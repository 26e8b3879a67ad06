// NETPLAN0: the shortest and the longest ("critical") path from the first to the last node
// of a network without cycles, and the network drawn on a fixed grid of 30 places.
//
// Conventions: the input is the TC slot file's texts, texts[b] = entry box b (b = 1..125,
// texts[0] unused); node row k (1-based) lies in boxes 4k-3 (node number), 4k-2 (successor
// count), 4k-1 (successor list, "结点-长度," pairs) and 4k (drawing place 1..30). Row 1 holds
// the start node and row N the end node. Rows, labels and next rows are 1-based vectors
// (index 0 unused). Labels and path totals are single precision, as the labelling adds them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/box_limits.h"

namespace routes {

inline constexpr int kNetEntryRows = 25;           // node rows on the entry screen
inline constexpr int kNetStoredLastRecord = 21;    // the entry screen writes records 1..21
inline constexpr int kNetReadLastRecord = 26;      // the results screen reads records 1..26
inline constexpr int kNetTexts = 125;              // texts 1..125 of records 2..26
inline constexpr int kNetMaxRows = kNetTexts / 4;  // 31 rows fit in the texts read
inline constexpr int kNetPlaces = 30;
inline constexpr int kNetMaxSuccessors = 64;
inline constexpr int kNetCountBox = 139;
inline constexpr int kNetSmallBox = 140;
inline constexpr int kNetTitleBox = 141;

// Entry box of node row `row` (1-based), column 1 node, 2 count, 3 successor list, 4 place.
inline int NetBox(int row, int column) { return 4 * (row - 1) + column; }

struct NetInput {
  std::string count;  // record 1 sy1, box 139: N
  std::string title;  // sy3, box 141
  std::vector<std::string> texts = std::vector<std::string>(kNetTexts + 1);
};

struct NetArc {
  int to = 0;      // successor node number
  int length = 0;  // arc length
};

struct NetRow {
  int node = 0;
  int place = 0;  // PositionGrid place 1..30
  std::vector<NetArc> arcs;
};

// What the network breaks of the entry conventions, found before any labelling.
enum class NetFault {
  kNone,
  kCount,           // N is not a whole number 2..maxRows (box 139)
  kNodeNumber,      // a row's node number is not a whole number 1..N (names the row)
  kDuplicateNode,   // two rows hold the same node number
  kSuccessorCount,  // a successor count is not a whole number 0..64
  kSuccessorText,   // a successor list lacks a dash or comma or has fewer pairs than its count
  kSuccessorNode,   // a successor number is not 1..N
  kLength,          // an arc length is not a 16-bit whole number
  kPlace,           // a place is not a whole number 1..30
  kNoStart,         // a row a path needs has no successor: the start row, or (NETPLAN0) a
                    // later row that a successor list names and that is not the end row
  kNoPath,          // the start row reaches no end row (guard of the path walk)
  // A successor list holding full-width characters beyond the "－" and "，" it takes
  // ("６－５，"): the student sees a list that seems right.
  kSuccessorFullWidth,
};

struct NetFaultInfo {
  NetFault fault = NetFault::kNone;
  int row = 0;       // the row at fault
  int node = 0;      // its node number, where it has one
  int other = 0;     // the successor named, for kSuccessorNode and kLength
  std::string text;  // the text at fault as typed (kNoStart, kNoPath: the row's successor count)
};

enum class NetOutcome {
  kSolved,
  kFault,       // a NetFaultInfo, nothing labelled or drawn
  kOrderError,  // a successor stands in an earlier row, or in a later row without successors
};

struct NetPath {
  std::vector<int> nodes;  // node numbers from the start node to the end node
  float total = 0;
};

// One labelling from the end row back: labels[k] is the best length from row k's node to
// the end node (-1: not labelled), nextRow[k] the row it goes through.
struct NetLabelling {
  std::vector<float> labels;
  std::vector<int> nextRow;
  int unlabelledRow = 0;  // on an order error: the successor's row, not labelled yet
};

struct NetResult {
  NetOutcome outcome = NetOutcome::kSolved;
  NetFaultInfo fault;
  std::optional<core::BoxFault> limit;  // kFault: a box beyond NetLimits, before any reading
  int orderNode = 0;                    // kOrderError: the node whose successor breaks the order
  int orderRow = 0;                     // kOrderError: its row, and the row of that successor
  int orderSuccessorRow = 0;
  int count = 0;              // N
  int maxRows = kNetMaxRows;  // the largest N the reading allowed
  std::string title;
  std::vector<NetRow> rows;  // 1..N
  NetLabelling shortestLabels, longestLabels;
  NetPath shortest, critical;
};

// What the network screen of an edition draws differently from NETPLAN0's Form4: the screen
// font, a ring at place 9, the heading, a title line under the drawing,
// and how a refused row is named (a workbook names its cell). The defaults are NETPLAN0's.
struct NetLayout {
  double points = 14.25;
  bool bold = true;
  bool ringAtPlace9 = false;  // a blue ring of radius 70 at place 9, node or not
  std::string heading = " 网络示意图";
  bool titleLine = false;  // "  标题:" and the title at x 20, y 9700, after the heading
  // The red line for a refused network; nullptr: NetFaultMessage.
  std::string (*faultMessage)(const NetResult& result) = nullptr;
  // Where a message line must end (twips): the drawing's right edge, or the left edge of the
  // buttons that stand on the drawing. A longer message wraps.
  double messageRight = 15240;
};

enum class NetButton {
  kCritical,  // Command1 "主要矛盾线"
  kShortest,  // Command3 "最短路径"
};

}  // namespace routes
