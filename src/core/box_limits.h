// A program's declared limits of its entry boxes: one row per box (or per run of boxes), read
// by one checker that both the entry screen (before anything is saved) and the results page
// (on what the slot file holds) call, so the two always give the same verdict.
//
// A fault names the box as the student sees it (its label on the screen, or its place in the
// grid: "第3个统计数据"), shows the text as typed and says what is wrong, in one message:
//   数据个数 N 必须是 21 到 49 的整数（输入的是“20”）
// Every fault of one box states the box's one range: letters, a number beyond the range and
// a number too large for any box ("1E300") alike; a real row with no end of its own is bounded
// by kBoxMagnitude ("必须是 -1E15 到 1E15 之间的数"). A text that holds full-width characters
// ("１２", typed in a Chinese input method's full-width mode) is told that cause instead
// (core/full_width.h): "第3个观测数据含有全角字符，请用半角数字输入（输入的是“１２”）". No Qt.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/number_box.h"
#include "core/number_text.h"
#include "core/stored_data_scope.h"

namespace core {

// What every real box of the suite may hold at most, in absolute value.
inline constexpr double kBoxMagnitude = 1e15;
// What a refusal says of a box left blank where a value is needed, after the box's name.
inline constexpr std::string_view kUnfilled = "未填写";

enum class BoxHolds {
  kWhole,  // a whole number: rounded as `rounding` says into `width`, then checked against lo..hi
  kReal,   // any number within lo..hi (and |x| <= kBoxMagnitude)
  // A text copied as typed (a year heading a row: "2020", "2020年", "甲"): any text but the
  // spelling of a value that is no number ("NaN", "Infinity", "1.#INF"), which only a damaged
  // field holds. lo and hi do not apply; BoxValue reads 0.
  kLabel,
};

// How a whole-number box reads a fraction.
enum class WholeRounding {
  kHalfEven,  // to the nearest, halves to the even neighbour (2.5 -> 2)
  kFloor,     // the whole part below (2.9 -> 2, -2.5 -> -3)
  kExact,     // a fraction is refused
};

struct BoxLimit {
  int box = 0;  // the box; for a run, the box of its first member
  // The box as the student sees it. For a run, "{k}" stands for the member's number (1..N).
  std::string name;
  BoxHolds holds = BoxHolds::kReal;
  double lo = -kBoxMagnitude;
  double hi = kBoxMagnitude;
  bool aboveLo = false;  // the value must be greater than lo, not equal to it
  bool belowHi = false;  // the value must be less than hi, not equal to it
  // The upper limit is also the whole number in this box (which an earlier row must check):
  // a node number 1..N where another box gives N, never above hi either. 0: hi alone.
  int hiCountBox = 0;
  // The upper limit is also `hiShare` divided by the whole number in box `hiShareBox` (which
  // an earlier row must check), its whole part less `hiShareLess`: the columns that rows of
  // that count leave room for in a table of hiShare boxes (M + 1 profits for each of N
  // projects in 100 boxes: M <= 100 / N - 1). Where that end binds, a fault says why, naming
  // the count and the table: "必须是 0 到 3 的整数，项目个数为 21 时利润表最多 100 个数".
  // 0: no such end (nor for a count of 0).
  int hiShareBox = 0;
  int hiShare = 0;
  int hiShareLess = 0;
  // The table and its room as the student knows them, "{n}" standing for hiShare:
  // "利润表最多 {n} 个数".
  std::string hiShareSaid = {};
  // With hiShareBox: the least value that makes the table of use (1 unit of investment).
  // Where the count leaves room for less, a number above that room is the count's fault: it
  // is refused in the count's box, with the count that leaves room for this least value:
  // "项目个数必须是 0 到 50 的整数，投资总额至少为 1 时利润表最多 100 个数". 0: the row
  // takes every fault of its own.
  int hiShareLeast = 0;
  BlankBox blank = BlankBox::kRefused;
  WholeWidth width = WholeWidth::k16;  // kWhole: the width the program holds it in
  WholeRounding rounding = WholeRounding::kHalfEven;
  bool single = false;           // kReal: the program holds it in single precision
  bool wholeFromSingle = false;  // kWhole: the number is held in single precision, then rounded
  // A run of boxes box, box+1, ..., as many as the whole number in box `runCountBox` (which an
  // earlier row must check), or `runLength` boxes; neither: a single box.
  int runCountBox = 0;
  int runLength = 0;
  // With runCountBox: the run is this many members shorter than that count (1: the customers
  // 1..N-1 of N nodes, node 0 being the centre). 0: as long as the count.
  int runCountLess = 0;
  // With runCountBox: the run is as long as the whole numbers of both boxes multiplied (a
  // table typed row after row); this box, too, an earlier row must check. 0: runCountBox alone.
  int runTimesBox = 0;
  // A grid: rows of the run above, each of as many columns as box `columnCountBox` holds (or
  // `columns`), row r starting at box + (r-1) * rowStride. "{r}" and "{c}" in the name stand
  // for the row and the column.
  int columnCountBox = 0;
  int columns = 0;
  int rowStride = 0;
  // With columnCountBox: columns beyond the count, each row's last (1: N coefficients and
  // the right-hand side of an equation).
  int columnsBeyondCount = 0;
  // A lower triangle: grid row r holds columns 1..r only (a node's distances to the nodes
  // before it), in place of a column count.
  bool lowerTriangle = false;
  // A single box straight after a run whose length box `afterCountBox` gives (which an
  // earlier row must check): box + N, a right-hand side typed after a_1..a_N. BoxValue reads
  // it as member N + 1. 0: the box stands where `box` says.
  int afterCountBox = 0;
  // A grid's rows start after as many rows as box `rowsAfterCountBox` holds (which an earlier
  // row must check): row M + 1 under M rows (the demands under a table of costs). BoxValue
  // reads it as member M + 1, and "{r}" says M + 1. 0: the rows start at 1.
  int rowsAfterCountBox = 0;
  // With lowerTriangle: row r holds columns 1..r-1, below the diagonal (a judgement matrix
  // typed below its diagonal of 1s; row 1 holds none).
  bool belowDiagonal = false;
  // Checked only when the whole number in box `inUseCountBox` (which an earlier row must
  // check) is at least `inUseFrom`: the k-th of the tables that a count puts in use. 0: always.
  int inUseCountBox = 0;
  int inUseFrom = 0;
  // kReal: "a/b" reads as a divided by b (a judgement typed "1/3"); b may not be 0.
  bool fraction = false;
  // A grid whose rows stand straight after each other: row r starts at box + (r-1) * its
  // columns (a profit table of N rows of M+1, typed row after row). BoxValue reads the box
  // of row r, column c as member (r-1) * columns + c.
  bool packedRows = false;
  // The last box the row reads: a member past it is left to a check of the whole problem
  // (a table too large for the slot file). 0: no end.
  int lastBox = 0;
  // What the range means to the student, said after it wherever a fault tells the range (not
  // for a blank, nor for full-width characters): "概率是小数，不是百分数" gives
  // "序号3的概率必须是 0 到 1 之间的数，概率是小数，不是百分数（输入的是“50”）". Empty: nothing.
  std::string rangeSaid = {};
};

struct BoxFault {
  int box = 0;        // the box to put the cursor in
  std::string where;  // the box as the student sees it
  std::string typed;  // its text as typed
  std::string what;   // what is wrong: "必须是 21 到 49 的整数"
};

// The texts a table reads, by box number: the boxes as stored or typed, and the boxes kept
// apart from them (a count in record 1, a box of the screen's own) at their numbers.
std::vector<std::string> BoxCells(std::vector<std::string> boxes,
                                  const std::vector<std::pair<int, std::string>>& apart);

// The first row (in table order) whose box breaks its limit; nullopt when every box is right.
// `cells` is indexed by box number (a box beyond it reads as empty text).
std::optional<BoxFault> CheckBoxes(const std::vector<BoxLimit>& limits,
                                   const std::vector<std::string>& cells);

// The value a row's box gives once CheckBoxes has passed it (whole rows: rounded; single rows:
// held in single precision). `member` counts from 1 along a run; `column` along a grid row.
double BoxValue(const BoxLimit& limit, const std::vector<std::string>& cells, int member = 1,
                int column = 1);

// The box of a run's member (and a grid's column).
int MemberBox(const BoxLimit& limit, int member, int column = 1);

// The row whose first box is `box`; the table's first row when none is (a caller asks only
// for boxes its table declares).
const BoxLimit& RowAt(const std::vector<BoxLimit>& limits, int box);

// The boxes a row covers, in the order CheckBoxes reads them, each with its name as the
// student sees it, as `cells` give the counts (once those have passed CheckBoxes).
struct RowMember {
  int box = 0;
  std::string name;
};
std::vector<RowMember> RowMembers(const BoxLimit& row, const std::vector<BoxLimit>& limits,
                                  const std::vector<std::string>& cells);
// The range the row holds as the checker reads it: its upper end hi, or less where another
// box gives it (hiCountBox, hiShareBox), every row within kBoxMagnitude and a whole row no
// wider than its width.
std::pair<double, double> RowRange(const BoxLimit& row, const std::vector<BoxLimit>& limits,
                                   const std::vector<std::string>& cells);

// The message a student reads: where, what, and the text as `text` says it came: typed
// "（输入的是“26”）", or read from the file in the mode that saves nothing
// "（数据文件中存的是“26”；“调用磁盘数据”方式不保存修改）".
std::string BoxFaultMessage(const BoxFault& fault, FaultText text);
// The same, the text said as the computing screen's StoredDataScope has it (typed where none).
std::string BoxFaultMessage(const BoxFault& fault);
// Where and what alone ("数据个数 N 必须是 21 到 49 的整数"), for a message that shows the
// text its own way (a workbook cell's address beside it).
std::string BoxFaultSaid(const BoxFault& fault);

}  // namespace core
