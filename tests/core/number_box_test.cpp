// Number boxes: a box text read strictly, with or without blank-as-zero, as a whole number in
// a range, and box access by index.
#include "core/number_box.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace core {
namespace {

// Named so table rows read as a refusal instead of a bare nullopt; BoxNumber answers a refused
// text with an empty optional.
constexpr std::optional<double> kRefused = std::nullopt;

// One row per box text: the same text is read twice, once without a blank rule and once with
// BlankBox::kZero, so each row pins both readings side by side.
struct BoxCase {
  const char* name;
  const char* text;
  std::optional<double> strict;     // BlankBox::kRefused
  std::optional<double> blankZero;  // BlankBox::kZero
};
// gtest finds this overload by argument-dependent lookup in core and prints a failing parameter by
// its name instead of its raw bytes.
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

// Value-parameterised fixture: the single test body below runs once for each BoxCase in the
// instantiation.
class BoxNumberTest : public testing::TestWithParam<BoxCase> {};

// Blank texts are the only rows where the two readings differ: the strict reading refuses them and
// kZero gives 0.0. Every other row expects the same result both ways, so blank-as-zero never turns
// a non-number into a number.
TEST_P(BoxNumberTest, ReadsANumberOrRefuses) {
  const BoxCase& c = GetParam();
  // The text is echoed in quotes so that blank, tab and line-feed cases stay visible in a failure
  // message.
  EXPECT_EQ(BoxNumber(c.text), c.strict) << "text: \"" << c.text << "\"";
  EXPECT_EQ(BoxNumber(c.text, BlankBox::kZero), c.blankZero) << "text: \"" << c.text << "\"";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, BoxNumberTest,
    testing::Values(
        // A blank box, in each form a box takes: at start, cleared, typed over.
        BoxCase{"Empty", "", kRefused, 0.0}, BoxCase{"OneBlank", " ", kRefused, 0.0},
        BoxCase{"TwoBlanks", "  ", kRefused, 0.0}, BoxCase{"TabAndLineFeed", "\t\n", kRefused, 0.0},
        // Numbers as ParseNumber reads them.
        BoxCase{"Whole", "12", 12.0, 12.0}, BoxCase{"BlanksAround", " 4 ", 4.0, 4.0},
        BoxCase{"BlankBetweenDigits", "4 5", 45.0, 45.0}, BoxCase{"Negative", "-3", -3.0, -3.0},
        BoxCase{"LeadingPoint", "-.5", -0.5, -0.5}, BoxCase{"TrailingPoint", "3.", 3.0, 3.0},
        BoxCase{"Exponent", "2E2", 200.0, 200.0}, BoxCase{"ExponentD", "1d-1", 0.1, 0.1},
        // Anything else is refused, blank or not.
        BoxCase{"Letters", "abc", kRefused, kRefused},
        BoxCase{"NumberThenLetters", "12abc", kRefused, kRefused},
        BoxCase{"TwoPoints", "1.5.3", kRefused, kRefused},
        BoxCase{"Comma", "2,5", kRefused, kRefused},
        BoxCase{"LoneSign", "-", kRefused, kRefused},
        BoxCase{"LonePoint", ".", kRefused, kRefused},
        BoxCase{"ExponentWithoutDigits", "1E", kRefused, kRefused},
        BoxCase{"Overflow", "1E400", kRefused, kRefused},
        BoxCase{"NegativeOverflow", "-1E400", kRefused, kRefused},
        BoxCase{"ChineseDigit", "三", kRefused, kRefused},
        BoxCase{"FullWidthDigit", "１", kRefused, kRefused}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct WholeCase {
  const char* name;
  const char* text;
  // Inclusive bounds: with lo 1 and hi 19, the texts 1 and 19 are accepted while 0 and 20 are
  // refused.
  int lo, hi;
  // A blank read as zero is still checked against the range, so an empty text with lo 1 is
  // refused.
  BlankBox blank;
  // Empty when the text is not a number, not whole (2.5), out of range, or far too large (1E300).
  std::optional<int> expected;
};
void PrintTo(const WholeCase& c, std::ostream* os) { *os << c.name; }

class BoxWholeNumberTest : public testing::TestWithParam<WholeCase> {};

// Only the value counts, not how it is written: 4.0 gives 4 and 1E1 gives 10 inside 0..10.
TEST_P(BoxWholeNumberTest, ReadsAWholeNumberInRange) {
  const WholeCase& c = GetParam();
  EXPECT_EQ(BoxWholeNumber(c.text, c.lo, c.hi, c.blank), c.expected)
      << "text: \"" << c.text << "\"";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, BoxWholeNumberTest,
    testing::Values(
        WholeCase{"Inside", "7", 0, 10, BlankBox::kRefused, 7},
        WholeCase{"Lowest", "1", 1, 19, BlankBox::kRefused, 1},
        WholeCase{"Highest", "19", 1, 19, BlankBox::kRefused, 19},
        WholeCase{"BelowLowest", "0", 1, 19, BlankBox::kRefused, std::nullopt},
        WholeCase{"AboveHighest", "20", 1, 19, BlankBox::kRefused, std::nullopt},
        WholeCase{"WrittenWithAPoint", "4.0", 0, 10, BlankBox::kRefused, 4},
        WholeCase{"WrittenWithAnExponent", "1E1", 0, 10, BlankBox::kRefused, 10},
        WholeCase{"NotWhole", "2.5", 0, 10, BlankBox::kRefused, std::nullopt},
        WholeCase{"NegativeInRange", "-2", -5, 5, BlankBox::kRefused, -2},
        WholeCase{"Huge", "1E300", 0, 10, BlankBox::kRefused, std::nullopt},
        WholeCase{"Letters", "abc", 0, 10, BlankBox::kZero, std::nullopt},
        WholeCase{"BlankRefused", " ", 0, 10, BlankBox::kRefused, std::nullopt},
        WholeCase{"BlankAsZero", " ", 0, 10, BlankBox::kZero, 0},
        WholeCase{"BlankAsZeroBelowRange", "", 1, 10, BlankBox::kZero, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(BoxTextTest, OutsideTheListReadsEmpty) {
  // BoxText gives the string at an index, or an empty string for any index outside the list.
  const std::vector<std::string> cells = {"zero", "one", "two"};
  EXPECT_EQ(BoxText(cells, 0), "zero");
  EXPECT_EQ(BoxText(cells, 2), "two");
  // An index equal to the size is one past the end and reads empty.
  EXPECT_EQ(BoxText(cells, 3), "");
  // A negative index reads empty as well.
  EXPECT_EQ(BoxText(cells, -1), "");
  // An empty list reads empty at every index, including 0.
  EXPECT_EQ(BoxText({}, 0), "");
}

}  // namespace
}  // namespace core
