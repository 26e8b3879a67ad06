// Full-width texts in number boxes: every kind of row refuses "１２", "１２．", "－３" and their
// kin with the cause (full-width characters) in place of a range that seems to hold them; a
// label copies them as typed; text without such characters is told its range as before.
#include "core/full_width.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/box_limits.h"
#include "profit_table_limits.h"

namespace core {
namespace {

// The rows a case types into, box 1 each time; box 9 holds a count of 21 that the share row
// reads.
enum class Row { kCount, kObservation, kCost, kJudgement, kShare, kYear };

// Builds the one-box limit table for each kind of row; the share row takes its table from
// ProfitTableLimits(1) instead of a literal, so its refusal names "投资总额" rather than anything
// written here.
std::vector<BoxLimit> TableOf(Row row) {
  switch (row) {
    case Row::kCount:
      // A whole number from 2 to 49: the half-width "50" case is refused with exactly this range,
      // while full-width "２１" inside the range is still refused for its characters.
      return {{.box = 1, .name = "数据个数 N", .holds = BoxHolds::kWhole, .lo = 2, .hi = 49}};
    case Row::kObservation:
      // No range is given here; the cases for this row expect the refusal text to name -1E15 to
      // 1E15.
      return {{.box = 1, .name = "第3个观测数据", .blank = BlankBox::kZero}};
    case Row::kCost:
      return {{.box = 1, .name = "第1行第2列的运价", .lo = 0, .hi = 1e9}};
    case Row::kJudgement:
      // The fraction flag is what lets the half-width "1/3" pass, so the full-width slash and
      // digits are refused only for their characters.
      return {{.box = 1, .name = "B1第2行第1列", .lo = 0.1, .hi = 9, .fraction = true}};
    case Row::kShare:
      return ProfitTableLimits(1);
    case Row::kYear:
      // A label is copied as typed, so "２０２０年" and a lone ideographic space are accepted with no
      // fault.
      return {{.box = 1, .name = "年度", .holds = BoxHolds::kLabel, .blank = BlankBox::kZero}};
  }
  // Reached only for a value outside the enumerators; an empty table checks nothing.
  return {};
}

struct TypedCase {
  const char* name;
  Row row;
  std::string typed;
  // An empty message means the case expects CheckBoxes to accept the cells.
  std::string message;  // empty: accepted
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class FullWidthTyped : public testing::TestWithParam<TypedCase> {};

TEST_P(FullWidthTyped, IsRefusedWithItsCause) {
  const TypedCase& c = GetParam();
  // Cells are indexed by box number, so index 0 stays unused and ten entries reach box 9.
  std::vector<std::string> cells(10, "");
  // The share row reads this count; without it the share case could fail on the count instead of
  // on its own box.
  cells[9] = "21";
  cells[1] = c.typed;
  const std::optional<BoxFault> fault = CheckBoxes(TableOf(c.row), cells);
  // ASSERT stops the test before the fault is dereferenced; on an unexpected fault the stream
  // shows its message.
  ASSERT_EQ(fault.has_value(), !c.message.empty()) << (fault ? BoxFaultMessage(*fault) : "");
  if (!fault) return;
  EXPECT_EQ(fault->box, 1);
  // The fault carries the text exactly as typed, full-width bytes included, not a converted form.
  EXPECT_EQ(fault->typed, c.typed);
  EXPECT_EQ(BoxFaultMessage(*fault), c.message);
}

// Expected refusal: the row's name, kFullWidthSaid, then the typed text in quotes; for example
// Said("数据个数 N ", "１２") gives "数据个数 N " + kFullWidthSaid + "（输入的是“１２”）". The count row's name
// carries a trailing space to match its range message "数据个数 N 必须是…", while the observation name
// has none.
std::string Said(const std::string& where, const std::string& typed) {
  return where + std::string(kFullWidthSaid) + "（输入的是“" + typed + "”）";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, FullWidthTyped,
    testing::Values(
        TypedCase{"count_digits", Row::kCount, "１２", Said("数据个数 N ", "１２")},
        TypedCase{"count_digits_in_range", Row::kCount, "２１", Said("数据个数 N ", "２１")},
        TypedCase{"count_ideographic_space_only", Row::kCount, "　", Said("数据个数 N ", "　")},
        TypedCase{"count_half_width_in_range", Row::kCount, "12", ""},
        TypedCase{"count_half_width_beyond_told_its_range", Row::kCount, "50",
                  "数据个数 N 必须是 2 到 49 的整数（输入的是“50”）"},
        TypedCase{"observation_digits", Row::kObservation, "１２", Said("第3个观测数据", "１２")},
        TypedCase{"observation_full_stop_after", Row::kObservation, "１２．", Said("第3个观测数据", "１２．")},
        TypedCase{"observation_ideographic_full_stop", Row::kObservation, "12。5", Said("第3个观测数据", "12。5")},
        TypedCase{"observation_sign", Row::kObservation, "－3", Said("第3个观测数据", "－3")},
        TypedCase{"observation_plus", Row::kObservation, "＋3", Said("第3个观测数据", "＋3")},
        TypedCase{"observation_one_digit_of_two", Row::kObservation, "1２", Said("第3个观测数据", "1２")},
        TypedCase{"observation_exponent", Row::kObservation, "1Ｅ3", Said("第3个观测数据", "1Ｅ3")},
        TypedCase{"observation_small_exponent", Row::kObservation, "1ｅ3", Said("第3个观测数据", "1ｅ3")},
        TypedCase{"observation_comma", Row::kObservation, "1，5", Said("第3个观测数据", "1，5")},
        TypedCase{"observation_trailing_space", Row::kObservation, "12　", Said("第3个观测数据", "12　")},
        TypedCase{"observation_space_in_a_blank_box", Row::kObservation, "　", Said("第3个观测数据", "　")},
        TypedCase{"observation_with_letters", Row::kObservation, "１２abc", Said("第3个观测数据", "１２abc")},
        TypedCase{"observation_half_width", Row::kObservation, "12", ""},
        TypedCase{"observation_letters_told_the_range", Row::kObservation, "12a",
                  "第3个观测数据必须是 -1E15 到 1E15 之间的数（输入的是“12a”）"},
        TypedCase{"observation_ideographic_comma_told_the_range", Row::kObservation, "12、5",
                  "第3个观测数据必须是 -1E15 到 1E15 之间的数（输入的是“12、5”）"},
        TypedCase{"cost_decimal", Row::kCost, "３．５", Said("第1行第2列的运价", "３．５")},
        TypedCase{"judgement_digits_of_a_fraction", Row::kJudgement, "１/３", Said("B1第2行第1列", "１/３")},
        TypedCase{"judgement_slash", Row::kJudgement, "1／3", Said("B1第2行第1列", "1／3")},
        TypedCase{"judgement_half_width", Row::kJudgement, "1/3", ""},
        TypedCase{"share_says_no_share", Row::kShare, "２", Said("投资总额", "２")},
        TypedCase{"year_label_copied", Row::kYear, "２０２０年", ""},
        TypedCase{"year_label_space", Row::kYear, "　", ""}),
    [](const testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });
// clang-format on

struct FormCase {
  const char* name;
  std::string text;
  // What HoldsFullWidth should return for the text.
  bool fullWidth;
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

class FullWidthForms : public testing::TestWithParam<FormCase> {};

TEST_P(FullWidthForms, AreRecognised) {
  // The cases mark U+FF01 through U+FF5E, the ideographic space and the ideographic full stop as
  // full-width, and U+FF00, U+FF5F, the ideographic comma and a cut-short byte sequence as not.
  EXPECT_EQ(HoldsFullWidth(GetParam().text), GetParam().fullWidth);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, FullWidthForms,
    testing::Values(
        FormCase{"first_form_exclamation", "！", true},     // U+FF01
        FormCase{"last_form_tilde", "～", true},            // U+FF5E
        FormCase{"backquote_across_the_block_byte", "｀", true},  // U+FF40
        FormCase{"digit_zero", "０", true},
        FormCase{"digit_nine", "９", true},
        FormCase{"ideographic_space", "　", true},
        FormCase{"ideographic_full_stop", "。", true},
        FormCase{"at_the_end_of_a_text", "12３", true},
        FormCase{"before_the_block", "\xEF\xBC\x80", false},  // U+FF00, unassigned
        FormCase{"after_the_block", "｟", false},             // U+FF5F
        FormCase{"ideographic_comma", "、", false},           // U+3001
        FormCase{"cut_short", "\xEF\xBC", false},
        FormCase{"chinese_word", "年度", false},
        FormCase{"half_width_number", "-12.5E3", false},
        FormCase{"empty", "", false}),
    [](const testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace core
