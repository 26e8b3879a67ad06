// A program's declared limits of its entry boxes: one row per box (or per run of boxes), read
// by one checker that both the entry screen (before anything is saved) and the results page
// (on what the slot file holds) call, so the two always give the same verdict.
//
// A fault names the box as the student sees it (its label on the screen, or its place in the
// grid: "第3个统计数据"), shows the text as typed and says what is wrong, in one message:
//   数据个数 N 必须是 21 到 49 的整数（输入的是“20”）
// A number beyond the row's magnitude says so rather than calling it "not a number". No Qt.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_box.h"
#include "core/number_text.h"

namespace core {

// What every real box of the suite may hold at most, in absolute value.
inline constexpr double kBoxMagnitude = 1e15;

enum class BoxHolds {
  kWhole,  // a whole number: rounded as `rounding` says into `width`, then checked against lo..hi
  kReal,   // any number within lo..hi (and |x| <= kBoxMagnitude)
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
  // The upper limit is the whole number in this box (which an earlier row must check), in
  // place of hi: a node number 1..N where another box gives N. 0: hi holds.
  int hiCountBox = 0;
  BlankBox blank = BlankBox::kRefused;
  WholeWidth width = WholeWidth::k16;  // kWhole: the width the program holds it in
  WholeRounding rounding = WholeRounding::kHalfEven;
  bool single = false;  // kReal: the program holds it in single precision
  bool wholeFromSingle = false;  // kWhole: the number is held in single precision, then rounded
  // A run of boxes box, box+1, ..., as many as the whole number in box `runCountBox` (which an
  // earlier row must check), or `runLength` boxes; neither: a single box.
  int runCountBox = 0;
  int runLength = 0;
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
};

struct BoxFault {
  int box = 0;        // the box to put the cursor in
  std::string where;  // the box as the student sees it
  std::string typed;  // its text as typed
  std::string what;   // what is wrong: "必须是 21 到 49 的整数"
};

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

// The message a student reads: where, what, and the text as typed.
std::string BoxFaultMessage(const BoxFault& fault);

}  // namespace core
