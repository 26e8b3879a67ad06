// Wrapping a message to the room its screen leaves: lines of at most so many character cells,
// broken after a mark near the end of a line, never inside a character; and a wrapped red
// message in the report, each further line starting where the first did.
#include "core/text_wrap.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "core/report.h"

namespace core {
namespace {

struct WrapCase {
  const char* name;
  std::string text;
  int cells;
  std::vector<std::string> lines;
};
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class WrapCellsTest : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapCellsTest, SplitsIntoLinesThatFit) {
  const WrapCase& c = GetParam();
  const std::vector<std::string> lines = WrapCells(c.text, c.cells);
  EXPECT_EQ(lines, c.lines);
  std::string joined;
  for (const std::string& line : lines) {
    if (c.cells >= 2) {
      EXPECT_LE(CellWidth(line), c.cells) << line;
    }
    joined += line;
  }
  EXPECT_EQ(joined, c.text);  // nothing lost, nothing added
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapCellsTest,
    testing::Values(
        WrapCase{"FitsAsItIs", "结点数据错误", 12, {"结点数据错误"}},
        WrapCase{"NoRoomGivenKeepsItWhole", "结点数据错误", 0, {"结点数据错误"}},
        WrapCase{"ChineseBetweenCharacters", "一二三四五六七", 6, {"一二三", "四五六", "七"}},
        WrapCase{"NeverHalfACharacter", "一二三四", 5, {"一二", "三四"}},
        WrapCase{"AfterAMarkNearTheEnd", "结点号-长度,减号和逗号不能省略", 14,
                 {"结点号-长度,", "减号和逗号不能", "省略"}},
        WrapCase{"AMarkTooEarlyIsNoBreak", "一，二三四五六七八", 12,
                 {"一，二三四五", "六七八"}},
        WrapCase{"AfterABlank", "warn: 95% not 100%", 12, {"warn: 95% ", "not 100%"}},
        WrapCase{"LettersAndChinese", "单元格D4“2-x,3-8,”", 10, {"单元格D4“2", "-x,3-8,”"}}),
    [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(CellsInTest, AChineseCharacterIsAsWideAsTheFontsSize) {
  EXPECT_EQ(CellsIn(2400, 12), 20);  // ten characters of 240 twips
  EXPECT_EQ(CellsIn(2399, 12), 19);
  EXPECT_EQ(CellsIn(100, 0), 0);
  EXPECT_EQ(CellsIn(-5, 12), 0);
  EXPECT_EQ((TextRoom{100, 2500, 12}.cells()), 20);
}

TEST(WrappedErrorTest, EachLineInRedStartsWhereTheFirstDid) {
  Report report;
  report.setX(100).setY(400);
  report.error("一二三四五六七", TextRoom{100, 100 + 6 * 120, 12});
  EXPECT_EQ(TextsInColor(report, kRed), (std::vector<std::string>{"一二三", "四五六", "七"}));
  std::vector<double> moves;
  report.forEachOp([&](const auto& op) {
    if constexpr (std::is_same_v<std::decay_t<decltype(op)>, op::SetX>) moves.push_back(op.twips);
  });
  EXPECT_EQ(moves, (std::vector<double>{100, 100, 100}));
  // Black again after the message.
  report.put("x").endl();
  EXPECT_EQ(TextsInColor(report, kBlack), std::vector<std::string>{"x"});
}

}  // namespace
}  // namespace core
