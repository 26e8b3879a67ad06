// The main screen's rule for data mode and slot, with and without a typed file number.
#include <gtest/gtest.h>

#include <string>

#include "shell/data_choice.h"

namespace {

using shell::ChooseData;
using shell::TypedNumberRule;

// One row of the choice table: the ticked boxes, the rule for the typed number, the typed text,
// and the expected mode, slot and slot text.
struct ChoiceCase {
  const char* name;
  std::string ticked;  // the ticked boxes by number, e.g. "146" for Check1, Check4, Check6
  TypedNumberRule rule;
  const char* typed;
  int mode;  // 0: refused
  // 0 when the file number comes from the typed text rather than from a slot box.
  int slot;
  // The file number as used: the slot as digits, or the typed text with surrounding blanks trimmed
  // (" 7 " gives "7").
  const char* slotText;
};

// Maps the box digits '1' to '8' onto indices 0 to 7; in the table boxes 1 and 2 choose a mode and
// boxes 4 to 8 choose slots 1 to 5.
std::array<bool, 8> Ticks(const std::string& boxes) {
  std::array<bool, 8> t{};
  for (char c : boxes) t[static_cast<size_t>(c - '1')] = true;
  return t;
}

class DataChoiceRule : public ::testing::TestWithParam<ChoiceCase> {};

// Per the table: between boxes 1 and 2 the last ticked gives mode 1 or 2, box 3 changes nothing
// since mode 3 is the default, and among boxes 4 to 8 the last ticked gives slot box − 3, with
// slot 5 when none is ticked.
TEST_P(DataChoiceRule, LastTickedWins) {
  const ChoiceCase& c = GetParam();
  const shell::DataChoiceOutcome out = ChooseData(Ticks(c.ticked), c.rule, c.typed);
  if (c.mode == 0) {
    ASSERT_FALSE(out.choice);
    // The refusal must state the accepted form: one or two letters or digits for a code, 1 to 99
    // for a file number.
    const char* says = c.rule == TypedNumberRule::kCodeWins ? "一到两个字母或数字" : "1 到 99";
    EXPECT_NE(out.refusal.find(says), std::string::npos) << out.refusal;
    return;
  }
  ASSERT_TRUE(out.choice) << out.refusal;
  EXPECT_EQ(out.choice->dataMode, c.mode);
  EXPECT_EQ(out.choice->fileSlot, c.slot);
  EXPECT_EQ(out.choice->slotText, c.slotText);
}

// Typed text is ignored entirely.
constexpr auto kPlain = TypedNumberRule::kNone;
// The typed number counts only when no slot box is ticked; 0, negative, blank and letter-only text
// fall back to slot 5, while 123, 7x, 1.5 and a path are refused.
constexpr auto kTyped = TypedNumberRule::kWhenNoSlotTicked;
// The typed number beats a ticked slot; 0 leaves the ticked slot in place, and 99x is refused.
constexpr auto kWins = TypedNumberRule::kWins;
// A typed code of one or two characters beats a ticked slot and is used whole when it starts with
// a digit (7a); one starting with a letter, or 0, is passed over, and three characters, a fraction
// or a path are refused.
constexpr auto kCode = TypedNumberRule::kCodeWins;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, DataChoiceRule,
    ::testing::Values(
        ChoiceCase{"NothingTicked", "", kPlain, "", 3, 5, "5"},
        ChoiceCase{"NewAndLoadGiveLoad", "12", kPlain, "", 2, 5, "5"},
        ChoiceCase{"OnlyModify", "3", kPlain, "", 3, 5, "5"},
        ChoiceCase{"NewOnly", "1", kPlain, "", 1, 5, "5"},
        ChoiceCase{"NewAndModifyGiveNew", "13", kPlain, "", 1, 5, "5"},
        ChoiceCase{"FirstAndThirdFileGiveThird", "46", kPlain, "", 3, 3, "3"},
        ChoiceCase{"AllFiveFilesGiveFifth", "45678", kPlain, "", 3, 5, "5"},
        ChoiceCase{"FirstFile", "4", kPlain, "", 3, 1, "1"},
        ChoiceCase{"EverythingTicked", "12345678", kPlain, "", 2, 5, "5"},
        ChoiceCase{"PlainIgnoresTyped", "", kPlain, "12", 3, 5, "5"},
        ChoiceCase{"TypedNumberWithNoSlot", "", kTyped, "12", 3, 0, "12"},
        ChoiceCase{"TypedNumberWithBlanksAround", "2", kTyped, " 7 ", 2, 0, "7"},
        ChoiceCase{"TickedSlotBeatsTyped", "5", kTyped, "12", 3, 2, "2"},
        ChoiceCase{"TypedZeroGivesFifth", "", kTyped, "0", 3, 5, "5"},
        ChoiceCase{"TypedNegativeGivesFifth", "", kTyped, "-3", 3, 5, "5"},
        ChoiceCase{"TypedEmptyGivesFifth", "", kTyped, "", 3, 5, "5"},
        ChoiceCase{"TypedLettersGiveFifth", "", kTyped, "abc", 3, 5, "5"},
        ChoiceCase{"TypedThreeDigitsRefused", "", kTyped, "123", 0, 0, ""},
        ChoiceCase{"TypedTrailingLettersRefused", "", kTyped, "7x", 0, 0, ""},
        ChoiceCase{"TypedFractionRefused", "", kTyped, "1.5", 0, 0, ""},
        ChoiceCase{"TypedPathRefused", "", kTyped, "1/../../x", 0, 0, ""},
        ChoiceCase{"WinningTypedBeatsTicked", "5", kWins, "12", 3, 0, "12"},
        ChoiceCase{"WinningTypedZeroKeepsTicked", "5", kWins, "0", 3, 2, "2"},
        ChoiceCase{"WinningTypedBadRefused", "5", kWins, "99x", 0, 0, ""},
        ChoiceCase{"CodeBeatsTicked", "6", kCode, "12", 3, 0, "12"},
        ChoiceCase{"CodeWithLetterUsedWhole", "1", kCode, "7a", 1, 0, "7a"},
        ChoiceCase{"CodeStartingWithLetterIgnored", "6", kCode, "a7", 3, 3, "3"},
        ChoiceCase{"CodeZeroKeepsTicked", "6", kCode, "0", 3, 3, "3"},
        ChoiceCase{"CodePathRefused", "6", kCode, "1/../../x", 0, 0, ""},
        ChoiceCase{"CodeThreeCharactersRefused", "", kCode, "123", 0, 0, ""},
        ChoiceCase{"CodeFractionRefused", "", kCode, "1.5", 0, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// A file number typed in full-width characters reads 0, as letters do, but the student meant
// a file: where the typed number counts, it is refused saying why; where it does not, it is
// passed over as before.
struct WideCase {
  const char* name;
  std::string ticked;
  TypedNumberRule rule;
  std::string typed;
  std::string refusal;  // empty: the ticked choice stands
};

class FullWidthFileNumber : public ::testing::TestWithParam<WideCase> {};

// Where the typed number counts, the refusal is the exact sentence quoting the typed text, naming
// a 文件序号 under the code rule and a 文件编号 under the others; where it does not count, the refusal
// stays empty.
TEST_P(FullWidthFileNumber, IsRefusedWithItsCauseWhereItCounts) {
  const WideCase& c = GetParam();
  const shell::DataChoiceOutcome out = ChooseData(Ticks(c.ticked), c.rule, c.typed);
  EXPECT_EQ(out.refusal, c.refusal);
  // A choice exists exactly when nothing was refused.
  EXPECT_EQ(out.choice.has_value(), c.refusal.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, FullWidthFileNumber,
    ::testing::Values(
        WideCase{"TypedWithNoSlot", "", kTyped, "１２",
                 "文件编号含有全角字符，请用半角数字输入，“１２”不能用作文件编号。"},
        WideCase{"TypedIdeographicFullStop", "", kTyped, "1。",
                 "文件编号含有全角字符，请用半角数字输入，“1。”不能用作文件编号。"},
        WideCase{"WinningTyped", "5", kWins, "７",
                 "文件编号含有全角字符，请用半角数字输入，“７”不能用作文件编号。"},
        WideCase{"Code", "6", kCode, "７ａ",
                 "文件序号含有全角字符，请用半角数字输入，“７ａ”不能用作文件序号。"},
        WideCase{"TickedSlotBeatsTyped", "5", kTyped, "１２", ""},
        WideCase{"PlainIgnoresTyped", "", kPlain, "１２", ""}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
