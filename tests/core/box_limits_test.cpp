// The declared box limits: each kind of row against letters, blanks, the edges of its range,
// numbers beyond the magnitude limit and beyond a double (each told the box's one range);
// runs whose length another box gives; the message a student reads.
#include "core/box_limits.h"

#include <gtest/gtest.h>

#include "profit_table_limits.h"

namespace core {
namespace {

const std::vector<BoxLimit> kTable = {
    {.box = 9, .name = "数据个数 N", .holds = BoxHolds::kWhole, .lo = 2, .hi = 5},
    {.box = 8, .name = "步长", .lo = 0, .aboveLo = true},
    {.box = 7, .name = "上限", .lo = -10, .hi = 10, .blank = BlankBox::kZero},
    {.box = 1, .name = "第{k}个数据", .blank = BlankBox::kZero, .runCountBox = 9},
};

std::vector<std::string> Cells() {
  std::vector<std::string> cells(10, "1");
  cells[9] = "3";
  return cells;
}

struct Case {
  const char* name;
  int box;
  std::string typed;
  std::string message;  // empty: accepted
};

TEST(BoxLimits, EachRowSaysWhatIsWrongWithTheFirstFaultyBox) {
  // clang-format off
  const Case cases[] = {
      {"count at the low edge",   9, "2",      ""},
      {"count at the high edge",  9, "5",      ""},
      {"count below",             9, "1",      "数据个数 N 必须是 2 到 5 的整数（输入的是“1”）"},
      {"count above",             9, "6",      "数据个数 N 必须是 2 到 5 的整数（输入的是“6”）"},
      {"count half to even",      9, "4.5",    ""},
      {"count half up to 6",      9, "5.5",    "数据个数 N 必须是 2 到 5 的整数（输入的是“5.5”）"},
      {"count letters",           9, "3x",     "数据个数 N 必须是 2 到 5 的整数（输入的是“3x”）"},
      {"count blank",             9, "  ",     "数据个数 N 未填写"},
      {"count beyond 16 bits",    9, "70000",  "数据个数 N 必须是 2 到 5 的整数（输入的是“70000”）"},
      {"step zero",               8, "0",      "步长必须是大于 0 且不大于 1E15 的数（输入的是“0”）"},
      {"step tiny",               8, "1E-300", ""},
      {"step too large",          8, "2E15",   "步长必须是大于 0 且不大于 1E15 的数（输入的是“2E15”）"},
      {"bound blank is zero",     7, "",       ""},
      {"bound at the edge",       7, "-10",    ""},
      {"bound beyond",            7, "10.5",   "上限必须是 -10 到 10 之间的数（输入的是“10.5”）"},
      {"member letters",          2, "abc",    "第2个数据必须是 -1E15 到 1E15 之间的数（输入的是“abc”）"},
      {"member beyond double",    3, "1E400",  "第3个数据必须是 -1E15 到 1E15 之间的数（输入的是“1E400”）"},
      {"member past the count",   4, "abc",    ""},
      {"member blank is zero",    1, " ",      ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> cells = Cells();
    cells[static_cast<size_t>(c.box)] = c.typed;
    const std::optional<BoxFault> fault = CheckBoxes(kTable, cells);
    ASSERT_EQ(fault.has_value(), !c.message.empty());
    if (!fault) continue;
    EXPECT_EQ(fault->box, c.box);
    EXPECT_EQ(fault->typed, c.typed);
    EXPECT_EQ(BoxFaultMessage(*fault), c.message);
  }
}

// A label row copies any text (a year "2020年", "甲", blank) and refuses only a damaged field
// that spells a value that is no number, as a run-time or a broken writer leaves it.
TEST(BoxLimits, ALabelTakesAnyTextButOneThatSpellsNoNumber) {
  const std::vector<BoxLimit> table = {
      {.box = 1, .name = "年度", .holds = BoxHolds::kLabel, .blank = BlankBox::kZero}};
  // clang-format off
  const Case cases[] = {
      {"a year",            1, "2020",      ""},
      {"a year with words", 1, "2020年",    ""},
      {"letters",           1, "甲",        ""},
      {"blank",             1, "",          ""},
      {"a word with nan",   1, "banana",    ""},
      {"NaN",               1, "NaN",       "年度不能是表示非数或无穷大的文字（输入的是“NaN”）"},
      {"signed, any case",  1, " -INFINITY ", "年度不能是表示非数或无穷大的文字（输入的是“ -INFINITY ”）"},
      {"inf",               1, "inf",       "年度不能是表示非数或无穷大的文字（输入的是“inf”）"},
      {"a run-time's text", 1, "-1.#IND",   "年度不能是表示非数或无穷大的文字（输入的是“-1.#IND”）"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> cells(2);
    cells[1] = c.typed;
    const std::optional<BoxFault> fault = CheckBoxes(table, cells);
    ASSERT_EQ(fault.has_value(), !c.message.empty());
    if (fault) {
      EXPECT_EQ(BoxFaultMessage(*fault), c.message);
    }
    EXPECT_EQ(BoxValue(table[0], cells), 0);
  }
}

// Both ends are always said: both allowed read "a 到 b", an excluded end "大于" or "小于" with
// the other "不小于" or "不大于"; a real row without an end of its own is bounded by what every
// box holds (1E15), a whole row by its width.
TEST(BoxLimits, TheWantedRangeSaysEachEndThatBinds) {
  struct RangeCase {
    const char* name;
    BoxLimit row;
    std::string typed;
    std::string message;
  };
  // clang-format off
  const RangeCase cases[] = {
      {"lower end only",      {.box = 1, .name = "利率", .lo = 0},                                "-1",     "利率必须是 0 到 1E15 之间的数（输入的是“-1”）"},
      {"upper end only",      {.box = 1, .name = "利率", .hi = 5},                                "6",      "利率必须是 -1E15 到 5 之间的数（输入的是“6”）"},
      {"above lo, up to hi",  {.box = 1, .name = "概率", .lo = 0, .hi = 1, .aboveLo = true},      "0",      "概率必须是大于 0 且不大于 1 的数（输入的是“0”）"},
      {"below hi",            {.box = 1, .name = "价格", .hi = 99999, .belowHi = true},           "99999",  "价格必须是不小于 -1E15 且小于 99999 的数（输入的是“99999”）"},
      {"below hi is met",     {.box = 1, .name = "价格", .hi = 99999, .belowHi = true},           "99998.9", ""},
      {"whole, 16 bits",      {.box = 1, .name = "件数", .holds = BoxHolds::kWhole},              "40000",  "件数必须是 -32768 到 32767 的整数（输入的是“40000”）"},
      {"whole, lower end",    {.box = 1, .name = "件数", .holds = BoxHolds::kWhole, .lo = 1},     "0",      "件数必须是 1 到 32767 的整数（输入的是“0”）"},
      {"whole, 32 bits",      {.box = 1, .name = "件数", .holds = BoxHolds::kWhole, .lo = 1, .width = WholeWidth::k32}, "x", "件数必须是 1 到 2147483647 的整数（输入的是“x”）"},
      {"no range at all",     {.box = 1, .name = "系数"},                                         "2E15",   "系数必须是 -1E15 到 1E15 之间的数（输入的是“2E15”）"},
      {"no range, letters",   {.box = 1, .name = "系数"},                                         "1,5",    "系数必须是 -1E15 到 1E15 之间的数（输入的是“1,5”）"},
  };
  // clang-format on
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> cells = {"", c.typed};
    const std::optional<BoxFault> fault = CheckBoxes({c.row}, cells);
    ASSERT_EQ(fault.has_value(), !c.message.empty());
    if (fault) {
      EXPECT_EQ(BoxFaultMessage(*fault), c.message);
    }
  }
}

// One box, one range: letters, a number just beyond the range, one too large for any box and
// one beyond a double are all told the box's own range, in the same words.
TEST(BoxLimits, EveryFaultOfABoxStatesItsOneRange) {
  struct RowCase {
    const char* name;
    BoxLimit row;
    const char* beyond;  // just beyond the row's own range
    std::string wanted;
  };
  // clang-format off
  const RowCase rows[] = {
      {"count",      {.box = 1, .name = "数据个数 N", .holds = BoxHolds::kWhole, .lo = 21, .hi = 49},           "50",   "数据个数 N 必须是 21 到 49 的整数"},
      {"supply",     {.box = 1, .name = "第1行的供应量", .lo = 0, .hi = 1e9, .blank = BlankBox::kZero},       "-5",   "第1行的供应量必须是 0 到 1000000000 之间的数"},
      {"distance",   {.box = 1, .name = "距离", .lo = -1e12, .hi = 1e12},                                      "2E12", "距离必须是 -1E12 到 1E12 之间的数"},
      {"whole, width", {.box = 1, .name = "系数", .holds = BoxHolds::kWhole, .blank = BlankBox::kZero},        "40000", "系数必须是 -32768 到 32767 的整数"},
      {"lower end",  {.box = 1, .name = "费用", .lo = 0, .aboveLo = true},                                     "0",    "费用必须是大于 0 且不大于 1E15 的数"},
      {"no end",     {.box = 1, .name = "观测数据", .blank = BlankBox::kZero},                                 "2E15", "观测数据必须是 -1E15 到 1E15 之间的数"},
  };
  // clang-format on
  for (const RowCase& c : rows) {
    for (const char* typed : {"abc", "12abc", c.beyond, "1E15x", "1E300", "-1E300", "1E400"}) {
      SCOPED_TRACE(std::string(c.name) + " " + typed);
      const std::optional<BoxFault> fault = CheckBoxes({c.row}, {"", typed});
      ASSERT_TRUE(fault.has_value());
      EXPECT_EQ(BoxFaultMessage(*fault), c.wanted + "（输入的是“" + typed + "”）");
    }
  }
}

// What a row's range means follows the range in every fault that tells it (letters, beyond the
// range, beyond any box); a blank and full-width characters are told their own cause alone.
TEST(BoxLimits, WhatTheRangeMeansFollowsTheRange) {
  const BoxLimit row{.box = 1,
                     .name = "序号{k}的概率",
                     .lo = 0,
                     .hi = 1,
                     .runLength = 3,
                     .rangeSaid = "概率是小数，不是百分数"};
  const std::string range = "序号3的概率必须是 0 到 1 之间的数，概率是小数，不是百分数";
  // clang-format off
  const Case cases[] = {
      {"a percentage",    3, "50",        range + "（输入的是“50”）"},
      {"just above 1",    3, "1.0000001", range + "（输入的是“1.0000001”）"},
      {"letters",         3, "abc",       range + "（输入的是“abc”）"},
      {"beyond any box",  3, "1E300",     range + "（输入的是“1E300”）"},
      {"negative",        3, "-0.1",      range + "（输入的是“-0.1”）"},
      {"blank",           3, "",          "序号3的概率未填写"},
      {"full-width",      3, "０.５",     "序号3的概率含有全角字符，请用半角数字输入（输入的是“０.５”）"},
      {"1 itself",        3, "1",         ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> cells = {"", "0.5", "0.5", c.typed};
    const std::optional<BoxFault> fault = CheckBoxes({row}, cells);
    EXPECT_EQ(fault ? BoxFaultMessage(*fault) : "", c.message);
    if (fault) EXPECT_EQ(fault->box, c.box);
  }
}

// The boxes a row covers are the ones the checker reads, named as its messages name them.
TEST(BoxLimits, RowMembersAreTheBoxesTheCheckerReads) {
  const std::vector<BoxLimit> grid = {
      {.box = 1, .name = "行数", .holds = BoxHolds::kWhole, .lo = 1, .hi = 3},
      {.box = 10, .name = "第{r}行第{c}列", .runCountBox = 1, .columns = 2, .rowStride = 5}};
  const std::vector<std::string> cells(30, "2");
  const std::vector<RowMember> members = RowMembers(grid[1], grid, cells);
  ASSERT_EQ(members.size(), 4u);
  EXPECT_EQ(members[1].box, 11);
  EXPECT_EQ(members[1].name, "第1行第2列");
  EXPECT_EQ(members[3].box, 16);
  EXPECT_EQ(members[3].name, "第2行第2列");
  for (const RowMember& member : members) {
    std::vector<std::string> faulty = cells;
    faulty[static_cast<size_t>(member.box)] = "x";
    const std::optional<BoxFault> fault = CheckBoxes(grid, faulty);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->box, member.box);
    EXPECT_EQ(fault->where, member.name);
  }
}

// The boxes kept apart from the grid (a count in record 1) join it at their numbers, past
// its end or over a grid box, and nothing of the grid is cut off.
TEST(BoxLimits, BoxCellsPutTheBoxesKeptApartAtTheirNumbers) {
  const std::vector<std::string> cells = BoxCells({"", "a", "b", "c"}, {{6, "n"}, {2, "m"}});
  EXPECT_EQ(cells, (std::vector<std::string>{"", "a", "m", "c", "", "", "n"}));
  EXPECT_EQ(BoxCells({"", "a", "b"}, {{1, "x"}}), (std::vector<std::string>{"", "x", "b"}));
}

TEST(BoxLimits, RowsAreCheckedInTableOrder) {
  std::vector<std::string> cells = Cells();
  cells[8] = "0";
  cells[2] = "abc";
  EXPECT_EQ(CheckBoxes(kTable, cells)->box, 8);
}

TEST(BoxLimits, ACountThatFailsLeavesItsRunUnread) {
  std::vector<std::string> cells = Cells();
  cells[9] = "x";
  cells[1] = "abc";
  EXPECT_EQ(CheckBoxes(kTable, cells)->box, 9);
}

TEST(BoxLimits, ValuesAreReadAsTheRowsSay) {
  std::vector<std::string> cells = Cells();
  cells[9] = "4.5";  // halves to even: 4
  cells[7] = " ";
  cells[3] = "-2.25";
  ASSERT_FALSE(CheckBoxes(kTable, cells));
  EXPECT_EQ(BoxValue(kTable[0], cells), 4);
  EXPECT_EQ(BoxValue(kTable[2], cells), 0);
  EXPECT_EQ(BoxValue(kTable[3], cells, 3), -2.25);
}

}  // namespace
}  // namespace core

namespace core {
namespace {

// A cost grid of M rows and N columns, five boxes a row, after its two counts.
const std::vector<BoxLimit> kGrid = {
    {.box = 40, .name = "产地个数 M", .holds = BoxHolds::kWhole, .lo = 1, .hi = 3},
    {.box = 41,
     .name = "销地个数 N",
     .holds = BoxHolds::kWhole,
     .lo = 1,
     .hi = 5,
     .rounding = WholeRounding::kExact},
    {.box = 1,
     .name = "运价第{r}行第{c}列",
     .runCountBox = 40,
     .columnCountBox = 41,
     .rowStride = 5},
    {.box = 30,
     .name = "天数",
     .holds = BoxHolds::kWhole,
     .lo = 0,
     .hi = 9,
     .rounding = WholeRounding::kFloor},
    {.box = 31, .name = "单精度", .single = true},
};

std::vector<std::string> GridCells() {
  std::vector<std::string> cells(42, "1");
  cells[40] = "2";
  cells[41] = "3";
  return cells;
}

TEST(BoxLimits, AGridNamesRowAndColumnAsTheStudentCountsThem) {
  std::vector<std::string> cells = GridCells();
  cells[MemberBox(kGrid[2], 2, 3)] = "x";  // box 8
  const std::optional<BoxFault> fault = CheckBoxes(kGrid, cells);
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->box, 8);
  EXPECT_EQ(BoxFaultMessage(*fault), "运价第2行第3列必须是 -1E15 到 1E15 之间的数（输入的是“x”）");
  cells[8] = "1";
  cells[4] = "x";   // column 4 of row 1: beyond N = 3, never read
  cells[11] = "x";  // row 3: beyond M = 2
  EXPECT_FALSE(CheckBoxes(kGrid, cells));
}

TEST(BoxLimits, EachRowRoundsAsItsProgramHoldsTheNumber) {
  std::vector<std::string> cells = GridCells();
  cells[41] = "2.5";  // exact: a fraction is refused
  EXPECT_EQ(BoxFaultMessage(*CheckBoxes(kGrid, cells)),
            "销地个数 N 必须是 1 到 5 的整数（输入的是“2.5”）");
  cells[41] = "3";
  cells[30] = "9.9";  // floor: 9
  cells[31] = "0.1";
  ASSERT_FALSE(CheckBoxes(kGrid, cells));
  EXPECT_EQ(BoxValue(kGrid[3], cells), 9);
  EXPECT_EQ(BoxValue(kGrid[4], cells), static_cast<double>(0.1f));
  cells[30] = "-0.5";  // floor: -1, below 0
  EXPECT_EQ(CheckBoxes(kGrid, cells)->box, 30);
}

// Node numbers 1..N where N is typed in another box: the limit moves with the count.
TEST(BoxLimits, AnUpperLimitGivenByAnotherBox) {
  const std::vector<BoxLimit> nodes = {
      {.box = 9, .name = "结点总数", .holds = BoxHolds::kWhole, .lo = 2, .hi = 8},
      {.box = 1,
       .name = "第{k}行结点",
       .holds = BoxHolds::kWhole,
       .lo = 1,
       .hiCountBox = 9,
       .runCountBox = 9},
  };
  std::vector<std::string> cells = {"", "1", "3", "2", "", "", "", "", "", "3"};
  EXPECT_FALSE(CheckBoxes(nodes, cells));
  cells[9] = "2";  // node 3 now lies beyond N
  const std::optional<BoxFault> fault = CheckBoxes(nodes, cells);
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->box, 2);
  EXPECT_EQ(BoxFaultMessage(*fault), "第2行结点必须是 1 到 2 的整数（输入的是“3”）");
}

// Box 9 holding a count and box 8 a number that count bounds: what CheckBoxes says of them
// and where box 8's range ends.
struct CountedCase {
  std::string count, typed;
  double hi;            // the upper end of box 8's range
  std::string message;  // empty: accepted
  int faultBox = 8;     // the box the fault names
};

// `limits`: box 9's row, then box 8's.
void ExpectCountedRow(const std::vector<BoxLimit>& limits, const std::vector<CountedCase>& cases) {
  for (const CountedCase& c : cases) {
    SCOPED_TRACE(c.count + " " + c.typed);
    std::vector<std::string> cells(10);
    cells[9] = c.count;
    cells[8] = c.typed;
    const std::optional<BoxFault> fault = CheckBoxes(limits, cells);
    EXPECT_EQ(fault ? BoxFaultMessage(*fault) : "", c.message);
    if (fault) {
      EXPECT_EQ(fault->box, c.faultBox);
    }
    EXPECT_EQ(RowRange(limits[1], limits, cells).second, c.hi);
  }
}

// Both bounds hold: the whole number in another box and the row's own hi, whichever is less.
TEST(BoxLimits, AnUpperLimitOfAnotherBoxNeverPassesTheRowsOwn) {
  const std::vector<BoxLimit> counts = {
      {.box = 9, .name = "变量个数", .holds = BoxHolds::kWhole, .lo = 1, .hi = 19},
      {.box = 8,
       .name = "原始变量个数",
       .holds = BoxHolds::kWhole,
       .lo = 1,
       .hi = 14,
       .hiCountBox = 9},
  };
  ExpectCountedRow(counts,
                   {
                       {"4", "4", 4, ""},
                       {"4", "5", 4, "原始变量个数必须是 1 到 4 的整数（输入的是“5”）"},
                       {"19", "14", 14, ""},
                       {"19", "15", 14, "原始变量个数必须是 1 到 14 的整数（输入的是“15”）"},
                       {"19", "0", 14, "原始变量个数必须是 1 到 14 的整数（输入的是“0”）"},
                   });
}

// A table of N rows of M + 1 columns kept in 100 boxes: M's range ends where the table fills
// them, and a fault of M says which count and which table set that end; a range the table
// does not narrow, and a count of 0, say nothing more.
TEST(BoxLimits, AnUpperLimitSharedWithAnotherBoxNamesIt) {
  const std::vector<BoxLimit> table = ProfitTableLimits(8);
  ExpectCountedRow(
      table,
      {
          {"4", "24", 24, ""},
          {"4", "25", 24,
           "投资总额必须是 0 到 24 的整数，项目个数为 4 时利润表最多 100 个数（输入的是“25”）"},
          {"21", "3", 3, ""},
          {"21", "4", 3,
           "投资总额必须是 0 到 3 的整数，项目个数为 21 时利润表最多 100 个数（输入的是“4”）"},
          {"21", "x", 3,
           "投资总额必须是 0 到 3 的整数，项目个数为 21 时利润表最多 100 个数（输入的是“x”）"},
          {"21", "", 3, "投资总额未填写"},
          {"52", "0", 0, ""},
          {"1", "64", 64, ""},
          {"1", "65", 64, "投资总额必须是 0 到 64 的整数（输入的是“65”）"},
          {"0", "64", 64, ""},
      });
}

// Where the count leaves M no room for one unit (N = 51 or 52 of 100 boxes), a positive M is
// the count's fault: the count's box is named, with the count that leaves room for one unit.
// What is wrong with M whatever the count (letters, beyond its own range) stays M's own.
TEST(BoxLimits, ACountThatLeavesNoRoomForTheLeastValueIsRefusedInItsOwnBox) {
  const std::vector<BoxLimit> table = ProfitTableLimits(8, 1);
  const std::string countSaid =
      "项目个数必须是 0 到 50 的整数，投资总额至少为 1 时利润表最多 100 个数";
  ExpectCountedRow(
      table,
      {
          {"52", "1", 0, countSaid + "（输入的是“52”）", 9},
          {"51", "4", 0, countSaid + "（输入的是“51”）", 9},
          {"52", "0", 0, ""},
          {"50", "1", 1, ""},
          {"50", "2", 1,
           "投资总额必须是 0 到 1 的整数，项目个数为 50 时利润表最多 100 个数（输入的是“2”）"},
          {"52", "x", 0,
           "投资总额必须是 0 到 0 的整数，项目个数为 52 时利润表最多 100 个数（输入的是“x”）"},
          {"52", "65", 0,
           "投资总额必须是 0 到 0 的整数，项目个数为 52 时利润表最多 100 个数（输入的是“65”）"},
          {"52", "", 0, "投资总额未填写"},
      });
}

// A table typed row after row: as many boxes as rows times columns, each box numbered along
// the run; a box past the product is not read.
TEST(BoxLimits, ARunAsLongAsTwoCountsMultiplied) {
  const std::vector<BoxLimit> table = {
      {.box = 1, .name = "行数", .holds = BoxHolds::kWhole, .lo = 1, .hi = 5},
      {.box = 2, .name = "列数", .holds = BoxHolds::kWhole, .lo = 1, .hi = 5},
      {.box = 3,
       .name = "第{k}个收益",
       .blank = BlankBox::kZero,
       .runCountBox = 1,
       .runTimesBox = 2},
  };
  std::vector<std::string> cells = {"", "2", "3", "1", "2", "3", "4", "5", "x", "y"};
  ASSERT_TRUE(CheckBoxes(table, cells));
  EXPECT_EQ(BoxFaultMessage(*CheckBoxes(table, cells)),
            "第6个收益必须是 -1E15 到 1E15 之间的数（输入的是“x”）");
  cells[8] = "";  // blank reads 0; box 9 lies past 2 x 3
  EXPECT_FALSE(CheckBoxes(table, cells));
  EXPECT_EQ(BoxValue(table[2], cells, 4), 4);
}

// A count held in single precision before it is rounded: 2.50000001 is 2.5 in single
// precision and rounds to the even 2, where the double would round to 3.
TEST(BoxLimits, AWholeNumberRoundedFromSinglePrecision) {
  const BoxLimit single = {.box = 1,
                           .name = "方案数",
                           .holds = BoxHolds::kWhole,
                           .lo = 1,
                           .hi = 2,
                           .width = WholeWidth::k32,
                           .wholeFromSingle = true};
  BoxLimit fromDouble = single;
  fromDouble.wholeFromSingle = false;
  const std::vector<std::string> cells = {"", "2.50000001"};
  EXPECT_FALSE(CheckBoxes({single}, cells));
  EXPECT_EQ(BoxValue(single, cells), 2);
  ASSERT_TRUE(CheckBoxes({fromDouble}, cells));
  EXPECT_EQ(BoxFaultMessage(*CheckBoxes({single}, {"", "2.51"})),
            "方案数必须是 1 到 2 的整数（输入的是“2.51”）");
}

// A system of N equations: each row N coefficients and its right-hand side, N + 1 columns,
// read row by row; a column past N + 1 is not read.
TEST(BoxLimits, AGridWithAColumnBeyondItsCount) {
  const std::vector<BoxLimit> system = {
      {.box = 20, .name = "变量个数", .holds = BoxHolds::kWhole, .lo = 1, .hi = 3},
      {.box = 1,
       .name = "第{r}个方程第{c}列",
       .blank = BlankBox::kZero,
       .runCountBox = 20,
       .columnCountBox = 20,
       .rowStride = 5,
       .columnsBeyondCount = 1},
  };
  std::vector<std::string> cells(21, "1");
  cells[20] = "2";
  cells[4] = "x";   // row 1, column 4: past N + 1 = 3
  cells[11] = "y";  // row 3: past N
  EXPECT_FALSE(CheckBoxes(system, cells));
  cells[8] = "z";  // row 2, column 3: the right-hand side
  cells[3] = "w";  // row 1, column 3: found first, row by row
  EXPECT_EQ(BoxFaultMessage(*CheckBoxes(system, cells)),
            "第1个方程第3列必须是 -1E15 到 1E15 之间的数（输入的是“w”）");
  cells[3] = "4";
  EXPECT_EQ(CheckBoxes(system, cells)->box, 8);
  cells[8] = "";
  EXPECT_FALSE(CheckBoxes(system, cells));
  EXPECT_EQ(BoxValue(system[1], cells, 1, 3), 4);
}

// A right-hand side typed straight after a run of N: it moves with N, and the box where the
// run would go on is the right-hand side's, not a member's.
TEST(BoxLimits, ABoxStraightAfterARun) {
  const std::vector<BoxLimit> constraint = {
      {.box = 9, .name = "变量个数", .holds = BoxHolds::kWhole, .lo = 1, .hi = 5},
      {.box = 1, .name = "第{k}个系数", .holds = BoxHolds::kWhole, .lo = 1, .runCountBox = 9},
      {.box = 1, .name = "右端", .holds = BoxHolds::kWhole, .lo = 0, .hi = 64, .afterCountBox = 9},
  };
  std::vector<std::string> cells = {"", "2", "3", "65", "x", "", "", "", "", "2"};
  const std::optional<BoxFault> fault = CheckBoxes(constraint, cells);
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->box, 3);
  EXPECT_EQ(BoxFaultMessage(*fault), "右端必须是 0 到 64 的整数（输入的是“65”）");
  cells[9] = "3";  // box 3 is now a coefficient and box 4 the right-hand side
  EXPECT_EQ(CheckBoxes(constraint, cells)->box, 4);
  cells[4] = "10";
  EXPECT_FALSE(CheckBoxes(constraint, cells));
  EXPECT_EQ(BoxValue(constraint[2], cells, 3 + 1), 10);
}

// A lower triangle of distances for customers 1..N-1 of N nodes: row r holds r cells, twenty
// boxes apart, and the cells right of the triangle and the rows past N-1 are not read.
TEST(BoxLimits, ALowerTriangleOfTheCustomersBeforeTheCount) {
  const std::vector<BoxLimit> distances = {
      {.box = 99, .name = "结点个数", .holds = BoxHolds::kWhole, .lo = 3, .hi = 5},
      {.box = 1,
       .name = "第{r}行第{c}列的距离",
       .runCountBox = 99,
       .runCountLess = 1,
       .rowStride = 20,
       .lowerTriangle = true},
  };
  std::vector<std::string> cells(100, "x");  // every box outside the triangle holds letters
  cells[99] = "3";
  for (const int box : {1, 21, 22}) cells[box] = "7";
  EXPECT_FALSE(CheckBoxes(distances, cells));
  EXPECT_EQ(BoxValue(distances[1], cells, 2, 2), 7);
  cells[99] = "4";  // row 3 is read now
  const std::optional<BoxFault> fault = CheckBoxes(distances, cells);
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->box, 41);
  EXPECT_EQ(BoxFaultMessage(*fault),
            "第3行第1列的距离必须是 -1E15 到 1E15 之间的数（输入的是“x”）");
  cells[41] = cells[42] = "1";
  EXPECT_EQ(CheckBoxes(distances, cells)->box, 43);
}

// A table of M rows and N columns, stride 10, with a column right of it and a row under it:
// the extra row moves down with M and is named by its place (row M + 1), the extra column
// moves right with N.
TEST(BoxLimits, ARowUnderARunOfRows) {
  const std::vector<BoxLimit> table = {
      {.box = 98, .name = "行数", .holds = BoxHolds::kWhole, .lo = 1, .hi = 5},
      {.box = 99, .name = "列数", .holds = BoxHolds::kWhole, .lo = 1, .hi = 8},
      {.box = 1,
       .name = "第{r}行第{c}列",
       .runCountBox = 98,
       .columnCountBox = 99,
       .rowStride = 10},
      {.box = 1,
       .name = "第{r}行的供应量",
       .lo = 0,
       .runCountBox = 98,
       .columns = 1,
       .rowStride = 10,
       .afterCountBox = 99},
      {.box = 1,
       .name = "第{r}行第{c}列的需求量",
       .lo = 0,
       .runLength = 1,
       .columnCountBox = 99,
       .rowStride = 10,
       .rowsAfterCountBox = 98},
  };
  std::vector<std::string> cells(100, "1");
  cells[98] = "2";
  cells[99] = "3";
  cells[31] = "-1";  // row 4: under the demand row, read by nothing
  EXPECT_FALSE(CheckBoxes(table, cells));
  cells[23] = "-2";  // row 3, column 3: a demand
  std::optional<BoxFault> fault = CheckBoxes(table, cells);
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->box, 23);
  EXPECT_EQ(BoxFaultMessage(*fault), "第3行第3列的需求量必须是 0 到 1E15 之间的数（输入的是“-2”）");
  cells[14] = "-3";  // row 2, column 4: a supply, checked before the demands
  EXPECT_EQ(BoxFaultMessage(*CheckBoxes(table, cells)),
            "第2行的供应量必须是 0 到 1E15 之间的数（输入的是“-3”）");
  cells[98] = "3";  // box 23 is now a cost, and the demands stand in row 4
  cells[14] = "1";
  EXPECT_EQ(CheckBoxes(table, cells)->box, 31);
  cells[31] = "7";
  EXPECT_FALSE(CheckBoxes(table, cells));
  EXPECT_EQ(BoxValue(table[4], cells, 3 + 1, 1), 7);
  EXPECT_EQ(BoxValue(table[3], cells, 2, 3 + 1), 1);
}

}  // namespace
}  // namespace core

namespace core {
namespace {

// Judgement matrices typed below their diagonals: a count gives the order and the matrices in
// use, a judgement may be a fraction, and the limit is said as typed ("0.00001", not "1E-05").
TEST(BoxLimits, FractionsBelowTheDiagonalOfTheMatricesInUse) {
  const std::vector<BoxLimit> table = {
      {.box = 90, .name = "项数", .holds = BoxHolds::kWhole, .lo = 2, .hi = 3},
      {.box = 1,
       .name = "B1第{r}行第{c}列",
       .lo = 0.1,
       .hi = 9,
       .runCountBox = 90,
       .rowStride = 3,
       .lowerTriangle = true,
       .belowDiagonal = true,
       .fraction = true},
      {.box = 11,
       .name = "B2第{r}行第{c}列",
       .lo = 0.1,
       .hi = 9,
       .runCountBox = 90,
       .rowStride = 3,
       .lowerTriangle = true,
       .belowDiagonal = true,
       .inUseCountBox = 90,
       .inUseFrom = 3,
       .fraction = true},
      {.box = 80, .name = "权数", .lo = 0.00001},
  };
  std::vector<std::string> cells(91, "x");  // every box a fault but those the rows read
  cells[90] = "2";
  cells[4] = "1/3";  // B1 row 2, column 1
  cells[80] = "1";
  EXPECT_FALSE(CheckBoxes(table, cells));
  EXPECT_DOUBLE_EQ(BoxValue(table[1], cells, 2, 1), 1.0 / 3);
  cells[90] = "3";  // B1 of order 3, and B2 in use
  cells[7] = "2";
  cells[8] = " 1 / 2 ";
  cells[14] = "9";
  cells[17] = "1/9";
  cells[18] = "0.1";
  EXPECT_FALSE(CheckBoxes(table, cells));
  // clang-format off
  const std::pair<std::string, std::string> faults[] = {
      {"1/0",   "B2第3行第2列必须是 0.1 到 9 之间的数（输入的是“1/0”）"},
      {"1/",    "B2第3行第2列必须是 0.1 到 9 之间的数（输入的是“1/”）"},
      {"1/2/3", "B2第3行第2列必须是 0.1 到 9 之间的数（输入的是“1/2/3”）"},
      {"1/11",  "B2第3行第2列必须是 0.1 到 9 之间的数（输入的是“1/11”）"},
      {"",      "B2第3行第2列未填写"},
      {"9/1",   ""},
  };
  // clang-format on
  for (const auto& [typed, message] : faults) {
    cells[18] = typed;
    const std::optional<BoxFault> fault = CheckBoxes(table, cells);
    ASSERT_EQ(fault.has_value(), !message.empty()) << typed;
    if (fault) {
      EXPECT_EQ(BoxFaultMessage(*fault), message);
      EXPECT_EQ(fault->box, 18);
    }
  }
  cells[80] = "0";
  EXPECT_EQ(BoxFaultMessage(*CheckBoxes(table, cells)),
            "权数必须是 0.00001 到 1E15 之间的数（输入的是“0”）");
}

// A table of N rows of M + 1 typed row after row: row r starts where row r - 1 ends, and a
// member past the last box the slot keeps is not read.
TEST(BoxLimits, APackedGridEndingAtTheLastBoxKept) {
  const std::vector<BoxLimit> table = {
      {.box = 20, .name = "行数", .holds = BoxHolds::kWhole, .lo = 0, .hi = 9},
      {.box = 21, .name = "列数", .holds = BoxHolds::kWhole, .lo = 0, .hi = 9},
      {.box = 1,
       .name = "第{r}行第{c}个",
       .runCountBox = 20,
       .columnCountBox = 21,
       .columnsBeyondCount = 1,
       .packedRows = true,
       .lastBox = 10},
  };
  std::vector<std::string> cells(22, "1");
  cells[20] = "2";
  cells[21] = "2";  // 2 rows of 3: boxes 1..6
  cells[7] = "x";
  EXPECT_FALSE(CheckBoxes(table, cells));
  cells[4] = "y";  // row 2, column 1
  const std::optional<BoxFault> fault = CheckBoxes(table, cells);
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->box, 4);
  EXPECT_EQ(BoxFaultMessage(*fault), "第2行第1个必须是 -1E15 到 1E15 之间的数（输入的是“y”）");
  cells[4] = "5";
  EXPECT_EQ(BoxValue(table[2], cells, (2 - 1) * 3 + 1), 5);
  cells[20] = "4";  // 4 rows of 3 reach box 12: boxes 11 and 12 lie past the last kept
  cells[7] = "1";
  cells[11] = "z";
  EXPECT_FALSE(CheckBoxes(table, cells));
}

}  // namespace
}  // namespace core
