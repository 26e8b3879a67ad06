// The report model: print statements, print zones, markers and colours as plain text.
#include "core/report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/number_text.h"

namespace core {
namespace {

// One rendering case: the ops it writes into a fresh Report, and the exact text ReportToText must
// return for them.
struct TextCase {
  const char* name;
  std::function<void(Report&)> write;
  std::string expected;
};
// Googletest prints parameters on failure; printing only the name keeps it from trying to print
// the std::function.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

// The case name becomes the test's suffix, so names must be unique and usable in a test name.
std::string CaseName(const testing::TestParamInfo<TextCase>& info) { return info.param.name; }

class ReportToTextTest : public testing::TestWithParam<TextCase> {};

// Each case starts from an empty report, so no colour or open line carries over between cases.
TEST_P(ReportToTextTest, RendersOnCharacterCells) {
  Report report;
  GetParam().write(report);
  EXPECT_EQ(ReportToText(report), GetParam().expected);
}

// A zone is 14 cells wide, so after "a" (one cell) the next zone starts 13 blanks on. Text that
// ends exactly on a zone edge is still pushed to the next zone: "12345678901234" (14 cells) gets
// 14 blanks, and "123456789012345" (15 cells) gets 13, both reaching cell 28. Chinese counts two
// cells a character: "最优解" is 6 cells and gets 8 blanks, while "目标函数最优值为" is 16 cells and gets 12.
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
                   // Two statements with no endl between them leave the line open, so "b" follows
                   // "a" with no blank.
                   r.put("a");
                   r.put("b").endl();
                 },
                 "ab\n"},
        TextCase{"CommaContinuesNextStatement",
                 [](Report& r) {
                   // A zone left at the end of one statement is still pending when the next
                   // statement prints, giving the same 13 blanks as a zone within one statement.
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
                   // Colour, font size, boldness and font name leave no mark in the text form.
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
                   // Drawings in black are written with no colour; any other colour is appended as
                   // #RRGGBB.
                   r.drawLine(0, 0, 100, 100, kBlue).drawCircle(500, 500, 200, kRed);
                   r.drawLine(1, 2, 3, 4, kBlack).drawCircle(5, 6, 7, kBlack);
                 },
                 "@line 0 0 100 100 #0000FF\n@circle 500 500 200 #FF0000\n@line 1 2 3 4\n"
                 "@circle 5 6 7\n"},
        TextCase{"DrawingsInTheCurrentColour",
                 [](Report& r) {
                   // A drawing given no colour takes the current one, so only drawings after
                   // color(0x00C000) carry it. The circle after endDoc is written with no colour,
                   // as the line drawn before any colour change is.
                   r.drawLine(0, 0, 10, 10).color(0x00C000).drawCircle(5, 5, 3).drawLine(1, 1, 2, 2);
                   r.endDoc().drawCircle(1, 1, 1);
                 },
                 "@line 0 0 10 10\n@circle 5 5 3 #00C000\n@line 1 1 2 2 #00C000\n@enddoc\n"
                 "@circle 1 1 1\n"},
        TextCase{"DottedTrace",
                 [](Report& r) {
                   // A dotted trace, like a move marker, first ends the open line "a", then "b"
                   // starts a fresh line.
                   r.put("a").drawDots(150, 5800, 2400, 2500, 19000, 6, kRed).line("b");
                 },
                 "a\n@dots 150 5800 2400 2500 19000 6 #FF0000\nb\n"},
        TextCase{"ClearAndEndDoc", [](Report& r) { r.put("old").clear().line("new").endDoc(); },
                 "old\n@clear\nnew\n@enddoc\n"},
        TextCase{"ZoneCountsEachTextOnItsOwn",  // a cut UTF-8 sequence in each of two texts
                 [](Report& r) { r.put("\xe4\xb8").put("\xad").zone().put("x").endl(); },
                 "\xe4\xb8\xad" + std::string(11, ' ') + "x\n"},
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
  // Ops from this index on exclude the "skipped" line, so the text from start begins at "a".
  const size_t start = report.opCount();
  report.put("a").zone().put("b").endl().setX(1200).line("c").put("open");
  const std::string whole = "a             b\n@x 1200\nc\nopen\n";
  EXPECT_EQ(ReportToText(report, 0, 100), "skipped\n" + whole);
  // The marker counts as a line. For example, lines = 2 gives "a             b\n@x 1200\n". Since
  // whole holds 4 lines, 4 and 5 both give all of it, including "open" with its added newline, and
  // 0 gives the empty string.
  for (size_t lines = 0; lines <= 5; ++lines) {
    size_t end = 0;
    // end moves just past the nth newline and stops once it reaches the end of whole.
    for (size_t n = 0; n < lines && end < whole.size(); ++n) end = whole.find('\n', end) + 1;
    EXPECT_EQ(ReportToText(report, start, lines), whole.substr(0, end)) << lines << " lines";
  }
}

TEST(ReportTest, NumberItemsCarryBlanks) {
  Report report;
  // A non-negative number gets a leading blank in place of a sign, and every number gets a
  // trailing blank. 0.5 prints as " .5 " with no leading zero.
  report.num(22).num(-1.5).numInt(-3).numSingle(0.5f);
  const std::vector<std::string> expected{" 22 ", "-1.5 ", "-3 ", " .5 "};
  EXPECT_EQ(TextsInColor(report, kBlack), expected);
}

TEST(ReportTest, ErrorIsRedOnItsOwnLineThenBlack) {
  Report report;
  // error ends the open line, takes a red line of its own, then returns to black, so "after" is
  // black and starts a new line.
  report.put("a").error("数据错误").put("after").endl();
  EXPECT_EQ(TextsInColor(report, kRed), std::vector<std::string>{"数据错误"});
  EXPECT_EQ(TextsInColor(report, kBlack), (std::vector<std::string>{"a", "after"}));
  EXPECT_EQ(ReportToText(report), "a\n数据错误\nafter\n");
}

TEST(ReportTest, TextsInColorFollowsColourChanges) {
  Report report;
  // clear does not reset the colour: "r2", printed after clear, is still red until color(kBlack).
  report.put("k1").color(kBlue).put("b").color(kRed).line("r1").clear().put("r2");
  report.color(kBlack).put("k2");
  EXPECT_EQ(TextsInColor(report, kRed), (std::vector<std::string>{"r1", "r2"}));
  EXPECT_EQ(TextsInColor(report, kBlue), std::vector<std::string>{"b"});
  EXPECT_EQ(TextsInColor(report, kBlack), (std::vector<std::string>{"k1", "k2"}));
}

TEST(ReportTest, RecordsOpsInOrder) {
  Report report;
  EXPECT_TRUE(report.empty());
  // A zone and an end of line are ops of their own; the four calls give exactly four ops in call
  // order.
  report.setX(10).put("a").zone().endl();
  ASSERT_EQ(report.ops().size(), 4u);
  EXPECT_EQ(std::get<op::SetX>(report.ops()[0]).twips, 10);
  EXPECT_EQ(std::get<op::Text>(report.ops()[1]).text, "a");
  EXPECT_TRUE(std::holds_alternative<op::Zone>(report.ops()[2]));
  EXPECT_TRUE(std::holds_alternative<op::EndLine>(report.ops()[3]));
}

// Written in pieces of whole lines, the text is the text of ReportToText.
TEST(ReportTest, TextWrittenInPiecesIsTheWholeText) {
  Report report;
  // 20000 lines make the text long enough that it must come in more than two pieces.
  for (int i = 0; i < 20000; ++i) report.put("第").numInt(i).zone().put("行  ").endl();
  // The unended last line still ends in a newline in the pieces, as it does in ReportToText.
  report.setY(300).put("open");  // a marker, then a line that no statement ends
  std::vector<std::string> pieces;
  WriteReportText(report, [&](std::string_view piece) { pieces.emplace_back(piece); });
  ASSERT_GT(pieces.size(), 2u);
  std::string joined;
  for (const std::string& piece : pieces) {
    ASSERT_FALSE(piece.empty());
    EXPECT_EQ(piece.back(), '\n');
    joined += piece;
  }
  EXPECT_EQ(joined, ReportToText(report));
}

// ---- Storage: ops and texts read back as written, however many --------------------------

// The text of `report`'s op `index`.
std::string_view TextAt(const Report& report, size_t index) {
  // std::get throws std::bad_variant_access if the op at index holds no text.
  return std::get<op::Text>(report.op(index)).text;
}

// A text that differs from any other of its size and from any other size.
std::string Sample(size_t size, size_t seed) {
  std::string text(size, ' ');
  // Letters step by 7 modulo 26 from a start shifted by seed. For example, size 3 with seed 0
  // gives "ahe"... rather "aho" (a, a+7, a+14).
  for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + (i * 7 + seed) % 26);
  return text;
}

// Texts of every size class: empty, one- and two-byte lengths, the small first block's end,
// a 2 MB block's end and past it (a text kept on its own), each read back whole.
TEST(ReportStorageTest, TextsOfEverySizeReadBackWhole) {
  // kBlock is 2 MiB, 2097152 bytes. The sizes sit on either side of the class edges named above,
  // and 9 and 100 come last so small texts stored after the large ones are checked too.
  constexpr size_t kBlock = size_t{2} << 20;
  const size_t sizes[] = {0,     1,          127,        128,    16383,      16384, 65530,
                          65536, kBlock - 3, kBlock - 2, kBlock, kBlock + 1, 9,     100};
  Report report;
  for (size_t k = 0; k < std::size(sizes); ++k) report.put(Sample(sizes[k], k));
  ASSERT_EQ(report.opCount(), std::size(sizes));
  for (size_t k = 0; k < std::size(sizes); ++k) {
    // Comparing with == inside EXPECT_TRUE keeps a failure from printing multi-megabyte texts.
    EXPECT_TRUE(TextAt(report, k) == Sample(sizes[k], k)) << "text " << k << " of " << sizes[k];
  }
}

// Half a million ops, across many blocks, read back in order.
TEST(ReportStorageTest, ManyOpsReadBackInOrder) {
  constexpr int kLines = 125000;
  Report report;
  // Each line adds four ops: the number text, a zone, a colour and the end of line, so 125000
  // lines give 500000 ops.
  for (int i = 0; i < kLines; ++i) report.numInt(i).zone().color(i % 2 ? kRed : kBlue).endl();
  ASSERT_EQ(report.opCount(), size_t{4} * kLines);
  // A step of 997 samples 126 lines, i = 0 through 124625, spread across the whole store.
  for (int i = 0; i < kLines; i += 997) {
    const size_t at = size_t{4} * static_cast<size_t>(i);
    EXPECT_EQ(TextAt(report, at), NumberTextInteger(i) + " ");
    EXPECT_TRUE(std::holds_alternative<op::Zone>(report.op(at + 1)));
    EXPECT_EQ(std::get<op::Color>(report.op(at + 2)).rgb, i % 2 ? kRed : kBlue);
    EXPECT_TRUE(std::holds_alternative<op::EndLine>(report.op(at + 3)));
  }
  int texts = 0;
  // forEachOp hands each op in its own type, so counting op::Text finds one per line.
  report.forEachOp([&](const auto& o) {
    if constexpr (std::is_same_v<std::decay_t<decltype(o)>, op::Text>) ++texts;
  });
  EXPECT_EQ(texts, kLines);
  EXPECT_EQ(TextAt(report, report.opCount() - 4), NumberTextInteger(kLines - 1) + " ");
}

// A text read back from a report may be printed into the same report again.
TEST(ReportStorageTest, ATextReadBackCanBePrintedAgain) {
  // 3 MiB is larger than a 2 MiB block, so this text is kept on its own.
  const std::string longText = Sample(size_t{3} << 20, 1);
  Report report;
  report.put("short").put(longText);
  // The view passed to put points into the report's own storage while the report grows. Op 2 must
  // read "short" and op 3 the long text, and op 0 must stay intact afterwards.
  for (size_t i = 0; i < 2; ++i) report.put(TextAt(report, i));
  EXPECT_EQ(TextAt(report, 2), "short");
  EXPECT_TRUE(TextAt(report, 3) == longText);
  EXPECT_EQ(TextAt(report, 0), "short");
}

// One buffer printed, written over and printed again (a number formatted in one place) gives
// each text it held, never the first again.
TEST(ReportStorageTest, ABufferWrittenOverGivesItsNewText) {
  char buffer[8];
  Report report;
  for (const char* text : {"n0", "n7", "n7", "n2", "n0"}) {
    // The same eight bytes are rewritten before each put, so the report must keep the bytes it was
    // given, not the pointer. The repeated "n7" must also come back twice.
    std::snprintf(buffer, sizeof buffer, "%s", text);
    report.put(std::string_view(buffer));
  }
  EXPECT_EQ(TextsInColor(report, kBlack), (std::vector<std::string>{"n0", "n7", "n7", "n2", "n0"}));
}

// Every kind of op keeps its figures, flags and colours, a colour wider than 28 bits too.
TEST(ReportStorageTest, EveryKindKeepsItsFigures) {
  Report r;
  // Thirteen ops in all, counted across these three statements; 0xFFFFFFFF needs all 32 bits of
  // the colour.
  r.setX(1.5).setY(-2.25).color(0xFFFFFFFF).color(kForeground).fontSize(14.25).bold(true);
  r.bold(false).fontName("黑体").drawLine(1, 2, 3, 4).drawCircle(5, 6, 7, kBlue);
  r.drawDots(1, 2, 3, 4, -3, 0.5, kRed).clear().endDoc();
  ASSERT_EQ(r.opCount(), 13u);
  EXPECT_EQ(std::get<op::SetX>(r.op(0)).twips, 1.5);
  EXPECT_EQ(std::get<op::SetY>(r.op(1)).twips, -2.25);
  EXPECT_EQ(std::get<op::Color>(r.op(2)).rgb, 0xFFFFFFFFu);
  EXPECT_EQ(std::get<op::Color>(r.op(3)).rgb, kForeground);
  EXPECT_EQ(std::get<op::FontSize>(r.op(4)).points, 14.25);
  EXPECT_TRUE(std::get<op::Bold>(r.op(5)).on);
  EXPECT_FALSE(std::get<op::Bold>(r.op(6)).on);
  EXPECT_EQ(std::get<op::FontName>(r.op(7)).name, "黑体");
  const auto line = std::get<op::Line>(r.op(8));
  EXPECT_EQ(std::vector<double>({line.x1, line.y1, line.x2, line.y2}),
            std::vector<double>({1, 2, 3, 4}));
  // The line, given no colour, stores kForeground, the colour set just before it.
  EXPECT_EQ(line.rgb, kForeground);
  const auto circle = std::get<op::Circle>(r.op(9));
  EXPECT_EQ(std::vector<double>({circle.x, circle.y, circle.radius}),
            std::vector<double>({5, 6, 7}));
  EXPECT_EQ(circle.rgb, kBlue);
  const auto dots = std::get<op::Dots>(r.op(10));
  EXPECT_EQ(std::vector<double>({dots.x1, dots.y1, dots.x2, dots.y2, dots.radius}),
            std::vector<double>({1, 2, 3, 4, 0.5}));
  // A negative step count is kept as given.
  EXPECT_EQ(dots.steps, -3);
  EXPECT_EQ(dots.rgb, kRed);
  EXPECT_TRUE(std::holds_alternative<op::Clear>(r.op(11)));
  EXPECT_TRUE(std::holds_alternative<op::EndDoc>(r.op(12)));
}

// A copy reads the same, and what is added to either afterwards stays its own.
TEST(ReportStorageTest, ACopyIsEqualAndIndependent) {
  Report original;
  // Each line is a text and an end of line, so the original holds 60000 ops before the copy.
  for (int i = 0; i < 30000; ++i) original.put(Sample(5 + i % 40, i)).endl();
  Report copy = original;
  EXPECT_EQ(ReportToText(copy), ReportToText(original));
  copy.line("copy only");
  original.line("original only");
  // line adds a text then an end of line, so the text added last sits two ops from the end.
  EXPECT_EQ(TextAt(copy, copy.opCount() - 2), "copy only");
  EXPECT_EQ(TextAt(original, original.opCount() - 2), "original only");
  Report moved = std::move(copy);
  EXPECT_EQ(TextAt(moved, moved.opCount() - 2), "copy only");
  // Each report got exactly one added line after the copy, so the moved report and the original
  // hold equal counts.
  EXPECT_EQ(moved.opCount(), original.opCount());
}

TEST(ReportTest, ColourLiteralsFromBgr) {
  // The byte order is swapped: 0xFF in the low byte (red, in BGR) becomes kRed, and 0xC0E0FF
  // becomes 0xFFE0C0.
  EXPECT_EQ(RgbFromBgr(0xFF), kRed);
  EXPECT_EQ(RgbFromBgr(0xFF0000), kBlue);
  EXPECT_EQ(RgbFromBgr(0xC0E0FF), 0xFFE0C0u);
}

// One width case: a text and the cells CellWidth must count for it.
struct WidthCase {
  const char* name;
  std::string text;
  int cells;
};
void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.name; }

class CellWidthTest : public testing::TestWithParam<WidthCase> {};

// Wide characters (Chinese, full-width forms, Hangul, Extension B) count 2 cells, while half-width
// katakana and accented letters count 1. A byte that is not part of a whole UTF-8 sequence counts
// 1, so "\xe4\xb8" is 2 and "\xe4x" is 2. That is why "\xe4\xb8" then "\xad" measure 3 cells and
// get 11 blanks to the zone at 14.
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
