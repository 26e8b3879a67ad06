// The report model: print statements, print zones, markers and colours as plain text.
#include "core/report.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace core {
namespace {

struct TextCase {
  const char* name;
  std::function<void(Report&)> write;
  std::string expected;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

std::string CaseName(const testing::TestParamInfo<TextCase>& info) { return info.param.name; }

class ReportToTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(ReportToTextTest, RendersOnCharacterCells) {
  Report report;
  GetParam().write(report);
  EXPECT_EQ(ReportToText(report), GetParam().expected);
}

const std::string kBlanks13(13, ' ');

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Statements, ReportToTextTest,
    testing::Values(
        TextCase{"TextNumberText", [](Report& r) { r.put("text").num(5).put("text").endl(); },
                 "text 5 text\n"},
        TextCase{"NegativeNumberItem", [](Report& r) { r.put("x").num(-1.5).put("y").endl(); },
                 "x-1.5 y\n"},
        TextCase{"IntegerAndSingleItems",
                 [](Report& r) { r.put("n=").numInt(22).numSingle(1e7f).put("|").endl(); },
                 "n= 22  1E+07 |\n"},
        TextCase{"CommaGoesToSecondZone", [](Report& r) { r.put("a").zone().put("b").endl(); },
                 "a" + kBlanks13 + "b\n"},
        TextCase{"CommaOnEmptyLine", [](Report& r) { r.zone().put("x").endl(); },
                 std::string(14, ' ') + "x\n"},
        TextCase{"TwoCommas", [](Report& r) { r.put("a").zone().zone().put("b").endl(); },
                 "a" + std::string(27, ' ') + "b\n"},
        TextCase{"TextPastZoneStart",
                 [](Report& r) { r.put("123456789012345").zone().put("b").endl(); },
                 "123456789012345" + std::string(13, ' ') + "b\n"},
        TextCase{"TextFillingZone",
                 [](Report& r) { r.put("12345678901234").zone().put("b").endl(); },
                 "12345678901234" + std::string(14, ' ') + "b\n"},
        TextCase{"NumbersInZones",
                 [](Report& r) { r.num(1).zone().num(-2).zone().num(0.5).endl(); },
                 " 1" + std::string(12, ' ') + "-2" + std::string(12, ' ') + " .5\n"},
        TextCase{"ChineseTakesTwoCells", [](Report& r) { r.put("最优解").zone().put("x").endl(); },
                 "最优解" + std::string(8, ' ') + "x\n"},
        TextCase{"ChinesePastFirstZone",
                 [](Report& r) { r.put("目标函数最优值为").zone().put("x").endl(); },
                 "目标函数最优值为" + std::string(12, ' ') + "x\n"},
        TextCase{"FullWidthPunctuation", [](Report& r) { r.put("（１）").zone().put("x").endl(); },
                 "（１）" + std::string(8, ' ') + "x\n"},
        TextCase{"MixedWidths", [](Report& r) { r.put("x1=").put("第").zone().put("y").endl(); },
                 "x1=第" + std::string(9, ' ') + "y\n"},
        TextCase{"SemicolonContinuesNextStatement",
                 [](Report& r) {
                   r.put("a");
                   r.put("b").endl();
                 },
                 "ab\n"},
        TextCase{"CommaContinuesNextStatement",
                 [](Report& r) {
                   r.put("a").zone();
                   r.put("b").endl();
                 },
                 "a" + kBlanks13 + "b\n"},
        TextCase{"EmptyStatementIsEmptyLine", [](Report& r) { r.line("a").endl().line("b"); },
                 "a\n\nb\n"},
        TextCase{"EmptyStatementEndsOpenLine", [](Report& r) { r.put("a").zone().endl().line("b"); },
                 "a\nb\n"},
        TextCase{"UnendedLastLineKept", [](Report& r) { r.line("a").put("b"); }, "a\nb\n"},
        TextCase{"StyleIsInvisible",
                 [](Report& r) {
                   r.color(kRed).put("r").fontSize(14).bold(true).fontName("黑体").put("s").endl();
                 },
                 "rs\n"},
        TextCase{"MoveMarkers", [](Report& r) { r.setY(300).setX(1200).line("x"); },
                 "@y 300\n@x 1200\nx\n"},
        TextCase{"FractionalTwips", [](Report& r) { r.setX(1200.5).line("x"); }, "@x 1200.5\nx\n"},
        TextCase{"PartLineFlushedBeforeMarker",
                 [](Report& r) { r.put("a").setX(1200).put("b").endl(); }, "a\n@x 1200\nb\n"},
        TextCase{"MarkerThenEndOfOpenLine", [](Report& r) { r.put("a").setY(300).endl().line("c"); },
                 "a\n@y 300\nc\n"},
        TextCase{"MarkerThenEmptyStatement", [](Report& r) { r.setY(300).endl(); }, "@y 300\n\n"},
        TextCase{"DrawingsCarryTheirColourUnlessBlack",
                 [](Report& r) {
                   r.drawLine(0, 0, 100, 100, kBlue).drawCircle(500, 500, 200, kRed);
                   r.drawLine(1, 2, 3, 4, kBlack).drawCircle(5, 6, 7, kBlack);
                 },
                 "@line 0 0 100 100 #0000FF\n@circle 500 500 200 #FF0000\n@line 1 2 3 4\n"
                 "@circle 5 6 7\n"},
        TextCase{"DrawingsInTheCurrentColour",
                 [](Report& r) {
                   r.drawLine(0, 0, 10, 10).color(0x00C000).drawCircle(5, 5, 3).drawLine(1, 1, 2, 2);
                   r.endDoc().drawCircle(1, 1, 1);
                 },
                 "@line 0 0 10 10\n@circle 5 5 3 #00C000\n@line 1 1 2 2 #00C000\n@enddoc\n"
                 "@circle 1 1 1\n"},
        TextCase{"DottedTrace",
                 [](Report& r) {
                   r.put("a").drawDots(150, 5800, 2400, 2500, 19000, 6, kRed).line("b");
                 },
                 "a\n@dots 150 5800 2400 2500 19000 6 #FF0000\nb\n"},
        TextCase{"ClearAndEndDoc", [](Report& r) { r.put("old").clear().line("new").endDoc(); },
                 "old\n@clear\nnew\n@enddoc\n"},
        TextCase{"ErrorOnOpenLine", [](Report& r) { r.put("a").zone().error("bad").line("c"); },
                 "a\nbad\nc\n"},
        TextCase{"EmptyReport", [](Report&) {}, ""}),
    CaseName);
// clang-format on

// The opening lines of a report, from a given op on: the same text as the whole report's
// form, cut after maxLines lines, including a last line that no statement has ended.
TEST(ReportTest, OpeningLinesFromAnOp) {
  Report report;
  report.line("skipped");
  const size_t start = report.opCount();
  report.put("a").zone().put("b").endl().setX(1200).line("c").put("open");
  const std::string whole = "a             b\n@x 1200\nc\nopen\n";
  EXPECT_EQ(ReportToText(report, 0, 100), "skipped\n" + whole);
  for (size_t lines = 0; lines <= 5; ++lines) {
    size_t end = 0;
    for (size_t n = 0; n < lines && end < whole.size(); ++n) end = whole.find('\n', end) + 1;
    EXPECT_EQ(ReportToText(report, start, lines), whole.substr(0, end)) << lines << " lines";
  }
}

TEST(ReportTest, NumberItemsCarryBlanks) {
  Report report;
  report.num(22).num(-1.5).numInt(-3).numSingle(0.5f);
  const std::vector<std::string> expected{" 22 ", "-1.5 ", "-3 ", " .5 "};
  EXPECT_EQ(TextsInColor(report, kBlack), expected);
}

TEST(ReportTest, ErrorIsRedOnItsOwnLineThenBlack) {
  Report report;
  report.put("a").error("数据错误").put("after").endl();
  EXPECT_EQ(TextsInColor(report, kRed), std::vector<std::string>{"数据错误"});
  EXPECT_EQ(TextsInColor(report, kBlack), (std::vector<std::string>{"a", "after"}));
  EXPECT_EQ(ReportToText(report), "a\n数据错误\nafter\n");
}

TEST(ReportTest, TextsInColorFollowsColourChanges) {
  Report report;
  report.put("k1").color(kBlue).put("b").color(kRed).line("r1").clear().put("r2");
  report.color(kBlack).put("k2");
  EXPECT_EQ(TextsInColor(report, kRed), (std::vector<std::string>{"r1", "r2"}));
  EXPECT_EQ(TextsInColor(report, kBlue), std::vector<std::string>{"b"});
  EXPECT_EQ(TextsInColor(report, kBlack), (std::vector<std::string>{"k1", "k2"}));
}

TEST(ReportTest, RecordsOpsInOrder) {
  Report report;
  EXPECT_TRUE(report.empty());
  report.setX(10).put("a").zone().endl();
  ASSERT_EQ(report.ops().size(), 4u);
  EXPECT_EQ(std::get<op::SetX>(report.ops()[0]).twips, 10);
  EXPECT_EQ(std::get<op::Text>(report.ops()[1]).text, "a");
  EXPECT_TRUE(std::holds_alternative<op::Zone>(report.ops()[2]));
  EXPECT_TRUE(std::holds_alternative<op::EndLine>(report.ops()[3]));
}

TEST(ReportTest, ColourLiteralsFromBgr) {
  EXPECT_EQ(RgbFromBgr(0xFF), kRed);
  EXPECT_EQ(RgbFromBgr(0xFF0000), kBlue);
  EXPECT_EQ(RgbFromBgr(0xC0E0FF), 0xFFE0C0u);
}

struct WidthCase {
  const char* name;
  std::string text;
  int cells;
};
void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.name; }

class CellWidthTest : public testing::TestWithParam<WidthCase> {};

TEST_P(CellWidthTest, CountsCells) { EXPECT_EQ(CellWidth(GetParam().text), GetParam().cells); }

INSTANTIATE_TEST_SUITE_P(
    Texts, CellWidthTest,
    testing::Values(WidthCase{"Empty", "", 0}, WidthCase{"Ascii", "abc 1", 5},
                    WidthCase{"Chinese", "中文", 4}, WidthCase{"Mixed", "a中b", 4},
                    WidthCase{"FullWidthForms", "（１）", 6},
                    WidthCase{"IdeographicSpaceAndComma", "　，", 4},
                    WidthCase{"HalfWidthKatakana", "ｱ", 1}, WidthCase{"Accented", "é", 1},
                    WidthCase{"Hangul", "한", 2}, WidthCase{"ExtensionB", "𠀀", 2},
                    WidthCase{"StrayByte", "\xff", 1}, WidthCase{"CutSequence", "\xe4\xb8", 2},
                    WidthCase{"CutBeforeAscii", "\xe4x", 2}),
    [](const testing::TestParamInfo<WidthCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace core
