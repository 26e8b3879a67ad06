// Number texts: reading box texts, whole numbers, printed numbers and picture patterns.
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>

namespace core {
namespace {

// Non-finite values used both as inputs and as expected results; EXPECT_EQ on doubles compares
// infinities exactly.
constexpr double kInf = std::numeric_limits<double>::infinity();
// NaN never compares equal, so it appears only as an input whose expected result is nullopt or the
// text " NaN".
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Turns each case's name field into the gtest parameter name, so the names have to be unique and
// made of letters, digits and underscores.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

// ---- ParseNumber -------------------------------------------------------------------

struct ParseCase {
  const char* name;
  const char* text;
  // Compared with EXPECT_EQ, so the result has to be bit-identical, infinities included.
  double expected;
};
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseNumberTest : public testing::TestWithParam<ParseCase> {};

// ParseNumber reads the longest leading number and gives 0 when there is none. Blanks, tabs and
// line feeds inside it are skipped ("4 5" is 45), while a carriage return, comma, letter or second
// point ends it. Overflow gives infinity and underflow gives 0, never a refusal.
TEST_P(ParseNumberTest, ReadsLeadingNumber) {
  const ParseCase& c = GetParam();
  EXPECT_EQ(ParseNumber(c.text), c.expected) << "text: \"" << c.text << "\"";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseNumberTest,
    testing::Values(
        ParseCase{"Empty", "", 0}, ParseCase{"OneBlank", " ", 0},
        ParseCase{"TwoBlanks", "  ", 0}, ParseCase{"Letters", "abc", 0},
        ParseCase{"LoneMinus", "-", 0}, ParseCase{"LonePoint", ".", 0},
        ParseCase{"ChineseText", "三", 0}, ParseCase{"BlankThenFour", " 4", 4},
        ParseCase{"BlankInsideDigits", "4 5", 45}, ParseCase{"TabsAndLineFeeds", "\t1\n2\t", 12},
        ParseCase{"SecondPointStops", "1.5.3", 1.5}, ParseCase{"MinusLeadingPoint", "-.5", -0.5},
        ParseCase{"LeadingPoint", ".5", 0.5}, ParseCase{"TrailingPoint", "3.", 3},
        ParseCase{"ExponentE", "2E2", 200}, ParseCase{"ExponentLowerE", "1e3", 1000},
        ParseCase{"ExponentD", "1D3", 1000}, ParseCase{"ExponentLowerDNegative", "1d-2", 0.01},
        ParseCase{"ExponentWithPlus", "1.5E+2", 150}, ParseCase{"BlanksAroundExponent", "1 E 3", 1000},
        ParseCase{"ExponentWithoutDigits", "1E", 1}, ParseCase{"ExponentSignOnly", "7e+", 7},
        ParseCase{"SecondExponentStops", "1E5E3", 1e5}, ParseCase{"CommaStops", "2,5", 2},
        ParseCase{"LettersAfterDigits", "12abc", 12}, ParseCase{"ChineseUnitAfter", "5元", 5},
        ParseCase{"PlusSign", "+7", 7}, ParseCase{"BlankAfterSign", " - 5", -5},
        ParseCase{"DoubleSign", "--5", 0}, ParseCase{"LetterFirst", "x12", 0},
        ParseCase{"ExponentFirst", "E5", 0}, ParseCase{"HexPrefixNotRead", "&H10", 0},
        ParseCase{"CarriageReturnStops", "1\r2", 1}, ParseCase{"DecimalValue", " 0.1", 0.1},
        ParseCase{"HugeExponentIsInfinity", "1E400", kInf},
        ParseCase{"HugeNegativeIsMinusInfinity", "-1E400", -kInf},
        ParseCase{"TinyExponentIsZero", "1E-400", 0},
        ParseCase{"VeryLongExponent", "1E99999999999999999999", kInf}),
    CaseName<ParseCase>);
// clang-format on

TEST(ParseNumberTest, PrintFlagComparesExactly) {
  // "1" and "1.0" have to give exactly the same double, because the results are compared for
  // equality and not within a tolerance.
  EXPECT_EQ(ParseNumber("1"), 1.0);
  EXPECT_EQ(ParseNumber("1.0"), 1.0);
  EXPECT_NE(ParseNumber("1.5"), 1.0);
}

TEST(ParseNumberTest, LongDigitRunReadsCorrectly) {
  // Four hundred nines are beyond the double range, so they read as infinity.
  const std::string digits(400, '9');
  EXPECT_EQ(ParseNumber(digits), kInf);
  // Three hundred zeros after the point push the 5 to 5e-301; a reader that dropped or miscounted
  // those zeros would be off by powers of ten. EXPECT_DOUBLE_EQ allows a few units in the last
  // place.
  EXPECT_DOUBLE_EQ(ParseNumber("." + std::string(300, '0') + "5"), 5e-301);
}

// ---- WholeNumber and the integer part ----------------------------------------------

struct WholeCase {
  const char* name;
  double value;
  // Chooses the signed range: the cases show -32768..32767 for k16 and the full int32_t range for
  // k32.
  WholeWidth width;
  // Empty when the value is not finite or its rounded value falls outside the chosen width.
  std::optional<int32_t> expected;
};
void PrintTo(const WholeCase& c, std::ostream* os) { *os << c.name; }

class WholeNumberTest : public testing::TestWithParam<WholeCase> {};

TEST_P(WholeNumberTest, RoundsHalfToEvenWithinRange) {
  const WholeCase& c = GetParam();
  EXPECT_EQ(WholeNumber(c.value, c.width), c.expected) << "value " << c.value;
}

// Short names so the case table stays on few lines.
constexpr auto k16 = WholeWidth::k16;
constexpr auto k32 = WholeWidth::k32;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Values, WholeNumberTest,
    testing::Values(
        WholeCase{"Half", 0.5, k16, 0}, WholeCase{"OneAndHalf", 1.5, k16, 2},
        WholeCase{"TwoAndHalf", 2.5, k16, 2}, WholeCase{"ThreeAndHalf", 3.5, k16, 4},
        WholeCase{"MinusHalf", -0.5, k16, 0}, WholeCase{"MinusTwoAndHalf", -2.5, k16, -2},
        WholeCase{"MinusThreeAndHalf", -3.5, k32, -4}, WholeCase{"BelowHalf", 2.4999999, k16, 2},
        WholeCase{"AboveHalf", 2.5000001, k16, 3}, WholeCase{"LargestBelowHalf", 0.49999999999999994, k16, 0},
        WholeCase{"Negative", -7.6, k16, -8}, WholeCase{"Exact", 12, k32, 12},
        WholeCase{"Top16", 32767.4, k16, 32767}, WholeCase{"Past16", 32768, k16, std::nullopt},
        WholeCase{"HalfPast16RoundsOut", 32767.5, k16, std::nullopt},
        WholeCase{"Bottom16", -32768.4, k16, -32768}, WholeCase{"HalfBelow16RoundsIn", -32768.5, k16, -32768},
        WholeCase{"Below16", -32769, k16, std::nullopt}, WholeCase{"Past16Fits32", 32768, k32, 32768},
        WholeCase{"Top32", 2147483647, k32, 2147483647},
        WholeCase{"Past32", 2147483647.5, k32, std::nullopt},
        WholeCase{"Bottom32", -2147483648.0, k32, INT32_MIN},
        WholeCase{"TenBillion", 1e10, k32, std::nullopt},
        WholeCase{"Huge", 1e300, k16, std::nullopt},
        WholeCase{"NotANumber", kNaN, k32, std::nullopt},
        WholeCase{"Infinity", kInf, k32, std::nullopt},
        WholeCase{"MinusInfinity", -kInf, k16, std::nullopt}),
    CaseName<WholeCase>);
// clang-format on

TEST(WholeNumberTest, ParsedOverflowIsRefused) {
  // A text too large for a double reads as infinity, and WholeNumber refuses infinity, so this
  // chain gives no number instead of a wrapped one.
  EXPECT_EQ(WholeNumber(ParseNumber("1E400"), k32), std::nullopt);
}

struct IntegerPartCase {
  const char* name;
  double value;
  // The expected floor: -2.5 gives -3 and -0.1 gives -1, always toward minus infinity.
  double expected;
};
void PrintTo(const IntegerPartCase& c, std::ostream* os) { *os << c.name; }

class IntegerPartTest : public testing::TestWithParam<IntegerPartCase> {};

// The Large case is exact: near 1e15 doubles are spaced 0.125 apart, so 1e15 + 0.5 really carries
// a fraction to drop.
TEST_P(IntegerPartTest, RoundsDown) {
  EXPECT_EQ(IntegerPart(GetParam().value), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Values, IntegerPartTest,
    testing::Values(IntegerPartCase{"PositiveFraction", 2.9, 2},
                    IntegerPartCase{"NegativeHalf", -2.5, -3},
                    IntegerPartCase{"SmallNegative", -0.1, -1},
                    IntegerPartCase{"Whole", 3, 3}, IntegerPartCase{"NegativeWhole", -3, -3},
                    IntegerPartCase{"Zero", 0, 0}, IntegerPartCase{"Large", 1e15 + 0.5, 1e15}),
    CaseName<IntegerPartCase>);
// clang-format on

// ---- NumberText -------------------------------------------------------------------

struct TextCase {
  const char* name;
  double value;
  const char* expected;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class NumberTextTest : public testing::TestWithParam<TextCase> {};

// NumberText puts a blank before non-negative values and a minus before negatives, drops the zero
// before the point, and keeps up to 15 significant digits. It uses E notation with a signed
// exponent of at least two digits when the value needs more than 15 integer digits or is below
// 0.0001: 0.0001 stays " .0001", while 0.00001 becomes " 1E-05".
TEST_P(NumberTextTest, PrintsLikeThePrograms) {
  EXPECT_EQ(NumberText(GetParam().value), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Doubles, NumberTextTest,
    testing::Values(
        TextCase{"Zero", 0, " 0"}, TextCase{"MinusZero", -0.0, " 0"},
        TextCase{"OneThird", 1.0 / 3, " .333333333333333"},
        TextCase{"TwoThirdsRounded", 2.0 / 3, " .666666666666667"},
        TextCase{"MinusSeven", -7, "-7"}, TextCase{"Half", 0.5, " .5"},
        TextCase{"MinusQuarter", -0.25, "-.25"}, TextCase{"Three", 3, " 3"},
        TextCase{"TwentyTwo", 22, " 22"}, TextCase{"MixedNegative", -1234.5, "-1234.5"},
        TextCase{"SumShowsFifteenDigits", 0.1 + 0.2, " .3"},
        TextCase{"TenThousandth", 0.0001, " .0001"}, TextCase{"HundredThousandth", 0.00001, " 1E-05"},
        TextCase{"SmallWithDigits", -1.5e-10, "-1.5E-10"},
        TextCase{"WholeWithTrailingZeros", 1200, " 1200"},
        TextCase{"FifteenDigits", 999999999999999, " 999999999999999"},
        TextCase{"FifteenDigitRound", 100000000000000, " 100000000000000"},
        TextCase{"SixteenDigitsExponent", 1e15, " 1E+15"},
        TextCase{"LongIntegerRounded", 123456789012345678.0, " 1.23456789012346E+17"},
        TextCase{"RoundingCarriesToExponent", 9999999999999999.0, " 1E+16"},
        TextCase{"ThreeDigitExponent", 1e100, " 1E+100"}, TextCase{"Tiny", 1e-300, " 1E-300"},
        TextCase{"Infinity", kInf, " Inf"}, TextCase{"MinusInfinity", -kInf, "-Inf"},
        TextCase{"NotANumber", kNaN, " NaN"}),
    CaseName<TextCase>);
// clang-format on

struct SingleCase {
  const char* name;
  // Single precision uses 7 significant digits: 9999999 prints in full, while 1e7 and 12345678
  // switch to E notation.
  float value;
  const char* expected;
};
void PrintTo(const SingleCase& c, std::ostream* os) { *os << c.name; }

class NumberTextSingleTest : public testing::TestWithParam<SingleCase> {};

TEST_P(NumberTextSingleTest, PrintsSevenDigits) {
  EXPECT_EQ(NumberTextSingle(GetParam().value), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Singles, NumberTextSingleTest,
    testing::Values(SingleCase{"TenMillion", 1e7f, " 1E+07"},
                    SingleCase{"SevenDigits", 1234567.0f, " 1234567"},
                    SingleCase{"LargestSevenDigits", 9999999.0f, " 9999999"},
                    SingleCase{"SevenDigitsTrailingZeros", 1200000.0f, " 1200000"},
                    SingleCase{"EightDigits", 12345678.0f, " 1.234568E+07"},
                    SingleCase{"Tenth", 0.1f, " .1"}, SingleCase{"Third", 1.0f / 3, " .3333333"},
                    SingleCase{"Pi", 3.14159265f, " 3.141593"},
                    SingleCase{"Negative", -2.5f, "-2.5"}, SingleCase{"MinusZero", -0.0f, " 0"},
                    SingleCase{"Small", 0.00001f, " 1E-05"}),
    CaseName<SingleCase>);
// clang-format on

TEST(NumberTextIntegerTest, AllDigitsWithSignPosition) {
  // NumberTextInteger prints every digit of a 64-bit value with the same sign slot, including
  // 18-digit values that NumberText would round to 15 digits.
  EXPECT_EQ(NumberTextInteger(0), " 0");
  EXPECT_EQ(NumberTextInteger(42), " 42");
  EXPECT_EQ(NumberTextInteger(-42), "-42");
  EXPECT_EQ(NumberTextInteger(123456789012345678LL), " 123456789012345678");
  // The magnitude of LLONG_MIN does not fit in a positive long long, yet all of its digits must
  // print.
  EXPECT_EQ(NumberTextInteger(LLONG_MIN), "-9223372036854775808");
}

// Same text as NumberText without the sign slot for non-negative values; negatives keep their
// minus, and -0.0 gives "0".
TEST(PlainNumberTextTest, DropsOnlyTheLeadingBlank) {
  EXPECT_EQ(PlainNumberText(5), "5");
  EXPECT_EQ(PlainNumberText(-5), "-5");
  EXPECT_EQ(PlainNumberText(0.5), ".5");
  EXPECT_EQ(PlainNumberText(0.00001), "1E-05");
  EXPECT_EQ(PlainNumberText(-0.0), "0");
}

// For a one-digit non-negative value the digit sits at index 1, just after the sign slot, and code
// that takes that single character relies on it.
TEST(NumberTextTest, SlotDigitIsSecondCharacter) {
  EXPECT_EQ(NumberText(5).substr(1, 1), "5");
  EXPECT_EQ(NumberText(0).substr(1, 1), "0");
}

// Reading back what was printed gives the same value to 15 digits, and printing it again
// gives the same text, over a wide spread of magnitudes.
TEST(NumberTextTest, PrintedTextReadsBack) {
  // Fixed seed, so a failing value comes back on every run.
  std::mt19937_64 random(20240611);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-30, 30);
  for (int i = 0; i < 20000; ++i) {
    // Magnitudes from about 1e-30 to 1e31 of both signs cover both the plain form and the E form.
    const double value = mantissa(random) * std::pow(10.0, exponent(random));
    const std::string text = NumberText(value);
    const double back = ParseNumber(text);
    // Fifteen significant digits keep the relative error within half a unit in the 15th digit, at
    // most 5e-15 for a mantissa near 1; 6e-15 leaves room for rounding when the text is read back.
    ASSERT_NEAR(back, value, std::fabs(value) * 6e-15) << text;
    // Printing the value that was read back gives the same text, so one print-and-read round
    // reaches a fixed point.
    ASSERT_EQ(NumberText(back), text);
    // The sign slot holds '-' exactly when the value is negative, never for zero.
    ASSERT_EQ(text[0] == '-', value < 0) << text;
  }
}

// The printed value is the value a printed text stands for: sums that drift below or above
// a decimal come back to it, and printing it again gives the same text.
TEST(PrintedValueTest, IsTheValueThePrintedTextStandsFor) {
  // PrintedValue gives the double nearest the decimal that NumberText shows: 0.1 + 0.2 prints "
  // .3" and so yields exactly 0.3.
  EXPECT_EQ(PrintedValue(0.1 + 0.2), 0.3);
  EXPECT_EQ(PrintedValue(5.0 + 0.4 + 0.4), 5.8);
  EXPECT_EQ(PrintedValue(0.7 * 3), 2.1);
  EXPECT_EQ(PrintedValue(-1 + 0.1 * 6), -0.4);
  EXPECT_EQ(PrintedValue(-2 + 0.3 * 6), -0.2);
  // Only 15 significant digits survive, so the fourth decimal is rounded away.
  EXPECT_EQ(PrintedValue(123456789012.3456), 123456789012.346);
  // The next double above 1e15 still prints as 1E+15, so it comes back as exactly 1e15.
  EXPECT_EQ(PrintedValue(std::nextafter(1e15, 2e15)), 1e15);
  EXPECT_TRUE(std::isinf(PrintedValue(-HUGE_VAL)));
  // PrintedSingleValue reads a float through its 7-digit text into a double: 12.7f is not exactly
  // 12.7, but its text is, so two such values add up to exactly 70.0.
  EXPECT_EQ(PrintedSingleValue(12.7f), 12.7);
  EXPECT_EQ(PrintedSingleValue(12.7f) + PrintedSingleValue(57.3f), 70.0);
  EXPECT_EQ(PrintedSingleValue(0.05f), 0.05);
  // 123456789.0f prints as 1.234568E+08 with 7 digits, so the value is 123456800.
  EXPECT_EQ(PrintedSingleValue(123456789.0f), 123456800.0);
  std::mt19937_64 random(57);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-20, 20);
  for (int i = 0; i < 2000; ++i) {
    const double value = mantissa(random) * std::pow(10.0, exponent(random));
    // Printing the printed value gives the value's own text, and a second PrintedValue call
    // changes nothing.
    ASSERT_EQ(NumberText(PrintedValue(value)), NumberText(value));
    ASSERT_EQ(PrintedValue(PrintedValue(value)), PrintedValue(value));
  }
}

// Rows of points from a start and a step, as the report prints them: each point the decimal
// start + i·step, including across zero and after many steps.
TEST(SteppedValueTest, PointsAreTheDecimalsOfStartPlusSteps) {
  struct Case {
    double start, step;
    int i;
    // The exact double the point has to equal, compared without any tolerance.
    double expected;
  };
  // Each expected value is the decimal start + i·step. For example, -1.2 + 12·0.1 must be exactly
  // 0, not a tiny residue, and 1e15 - 1e-7 must stay 1e15 because the step is far below its last
  // digit.
  const Case cases[] = {
      {5, 0.4, 2, 5.8},
      {5, 0.4, 5, 7},
      {0, 0.1, 3, 0.3},
      {0, 0.7, 3, 2.1},
      {-1.2, 0.1, 11, -0.1},
      {-1.2, 0.1, 12, 0},
      {-2, 0.3, 7, 0.1},
      {1.5, -0.001, 1499, 0.001},
      {1.5, -0.001, 1500, 0},
      {0.05, -0.001, 49, 0.001},
      {123456789012, 0.001, 3, 123456789012.003},
      {0, 1e-7, 3, 3e-7},
      {-1e15, 1e15, 1, 0},
      {1e15, -1e-7, 1, 1e15},
      {0.3, -0.1, 3, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SteppedValue(c.start, c.step, c.i), c.expected)
        << c.start << " + " << c.i << " x " << c.step;
  }
  // Starts and steps of up to seven digits at one scale: the exact decimal every time.
  std::mt19937_64 random(57);
  // Starts of up to eight digits and steps of up to five digits, both scaled by one shared power
  // of ten.
  std::uniform_int_distribution<int64_t> start(-10000000, 10000000), step(-99999, 99999);
  std::uniform_int_distribution<int> scale(-12, 6);
  for (int round = 0; round < 3000; ++round) {
    const int64_t a = start(random), c = step(random);
    const int e = scale(random);
    // Both numbers are built as text and read with ParseNumber, so a10 and c10 are the doubles
    // nearest a·10^e and c·10^e.
    const double a10 = ParseNumber(std::to_string(a) + "E" + std::to_string(e));
    const double c10 = ParseNumber(std::to_string(c) + "E" + std::to_string(e));
    // i runs over 0, 7, ..., 196. The expected point is a + i·c worked out in int64 arithmetic,
    // where 196·99999 is far from overflow, and then scaled by the same text route.
    for (int i = 0; i <= 200; i += 7) {
      ASSERT_EQ(SteppedValue(a10, c10, i),
                ParseNumber(std::to_string(a + i * c) + "E" + std::to_string(e)))
          << a << "E" << e << " + " << i << " x " << c << "E" << e;
    }
  }
}

// A decimal sum against a whole and its allowance: on the bound is within, one step of the
// sum's last digit beyond it is not, on either side and at every scale.
TEST(DecimalMissesTest, BoundsAreJudgedOnDecimals) {
  struct Case {
    double sum, whole, allowance;
    // True when the sum lies outside whole ± allowance, judged on the decimals rather than on
    // their binary approximations.
    bool misses;
  };
  // 0.99999 against 1 ± 0.00001 lies exactly on the decimal bound and counts as within, whatever
  // side binary rounding puts it on; 0.999989999 is outside by only 1e-9 and still misses.
  const Case cases[] = {
      {0.99999, 1, 0.00001, false},     {1.00001, 1, 0.00001, false},
      {0.99998, 1, 0.00001, true},      {1.00002, 1, 0.00001, true},
      {0.999989999, 1, 0.00001, true},  {1.000010001, 1, 0.00001, true},
      {99.999, 100, 0.001, false},      {100.001, 100, 0.001, false},
      {99.9989999, 100, 0.001, true},   {100.0010001, 100, 0.001, true},
      {100.0001, 100, 1e-4, false},     {99.9999, 100, 1e-4, false},
      {100.000100001, 100, 1e-4, true}, {99.999899999, 100, 1e-4, true},
      {1, 1, 0.00001, false},           {0, 1, 0.00001, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecimalMisses(c.sum, c.whole, c.allowance), c.misses)
        << c.sum << " against " << c.whole << " +- " << c.allowance;
  }
}

// ---- FormatNumber ------------------------------------------------------------------

struct FormatCase {
  const char* name;
  double value;
  const char* pattern;
  // '#' is an optional digit, '0' a required digit and '.' the point; the cases show other
  // characters such as '$', '-' and a trailing blank copied as they stand.
  const char* expected;
};
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class FormatNumberTest : public testing::TestWithParam<FormatCase> {};

// Every one of the 301 integer digits of -1e300 shows.
const std::string kMinusTenTo300 = "-1" + std::string(300, '0') + ".0";

// FormatNumber rounds the printed decimal value with halves away from zero, so 2.675, whose double
// lies just below 2.675, still gives 2.68. It widens the integer part as far as needed, drops the
// minus when the result rounds to zero, and returns plain text for an empty pattern.
TEST_P(FormatNumberTest, FollowsThePicture) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected)
      << c.value << " with \"" << c.pattern << "\"";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatNumberTest,
    testing::Values(
        // The documented examples.
        FormatCase{"EighthHalfAwayFromZero", 0.125, "##0.00", "0.13"},
        FormatCase{"WideIntegerPart", 234.5, "#0.00", "234.50"},
        FormatCase{"ZeroWithHashes", 0, "#.00 ", ".00 "},
        FormatCase{"NegativeTwo", -2, "##0.00", "-2.00"},
        FormatCase{"LongPatternTwo", 2, "#######0.0####", "2.0"},
        FormatCase{"OptionalThirdDecimal", 3.14159, "###.00#", "3.142"},
        FormatCase{"TrailingBlankKept", 12.34, "###0.0 ", "12.3 "},
        FormatCase{"HalfHashBeforePoint", 0.5, "#.00", ".50"},
        FormatCase{"HalfZeroBeforePoint", 0.5, "##0.00", "0.50"},
        FormatCase{"PointWithoutDigits", 5, "######.##", "5."},
        FormatCase{"ZeroPadded", 7, "00000", "00007"},
        // The remaining patterns of the programs.
        FormatCase{"ThreeDecimals", 1234.5678, "##0.000", "1234.568"},
        FormatCase{"SmallThreeDecimals", 0.001, "#0.000", "0.001"},
        FormatCase{"OptionalDecimalsUnused", 3, "###.00#", "3.00"},
        FormatCase{"OneOptionalOfTwo", 2.5, "##0.0##", "2.5"},
        FormatCase{"AllOptionalUsed", 2.125, "##0.0##", "2.125"},
        FormatCase{"FourDecimalsCut", 1.0 / 3, "##0.0###", "0.3333"},
        FormatCase{"FourDecimalsShort", 2.1, "##0.0###", "2.1"},
        FormatCase{"LongPatternFraction", 12.3456789, "#######0.0####", "12.34568"},
        FormatCase{"NegativeTrailingBlank", -12.34, "###0.0 ", "-12.3 "},
        FormatCase{"WideWithTrailingBlank", 12.5, "#.00 ", "12.50 "},
        FormatCase{"ZeroPaddedWide", 123456, "00000", "123456"},
        FormatCase{"ZeroPaddedZero", 0, "00000", "00000"},
        FormatCase{"ZeroPaddedRounds", 6.5, "00000", "00007"},
        // Rounding on the printed decimal value, halves away from zero.
        FormatCase{"DecimalTieUp", 2.675, "##0.00", "2.68"},
        FormatCase{"DecimalTieUpSmall", 1.005, "0.00", "1.01"},
        FormatCase{"NegativeTieAway", -0.125, "##0.00", "-0.13"},
        FormatCase{"WholeHalfUp", 0.5, "0", "1"}, FormatCase{"WholeTwoAndHalf", 2.5, "0", "3"},
        FormatCase{"WholeMinusTwoAndHalf", -2.5, "0", "-3"},
        FormatCase{"CarryIntoInteger", 9.999, "##0.00", "10.00"},
        FormatCase{"CarryAddsDigit", 99.995, "#0.00", "100.00"},
        FormatCase{"CarryOutOfTheFraction", 0.999, "#.00", "1.00"},
        FormatCase{"TinyRoundsToZero", 1e-300, "0.00", "0.00"},
        FormatCase{"BelowHalfDown", 0.124999, "##0.00", "0.12"},
        FormatCase{"NegativeRoundingToZeroHasNoMinus", -0.001, "0.00", "0.00"},
        // Other placements.
        FormatCase{"ZeroZeroPattern", 0, "##0.00", "0.00"},
        FormatCase{"OnlyHashesZero", 0, "###", ""},
        FormatCase{"HashWholeRounds", 3.7, "#", "4"},
        FormatCase{"LiteralBeforeDigits", 5, "$#0", "$5"},
        FormatCase{"LiteralBetweenDigits", 1234, "#-##", "12-34"},
        FormatCase{"BigValue", 1e20, "0", "100000000000000000000"},
        FormatCase{"HugeValueEveryDigit", -1e300, "#.0", kMinusTenTo300.c_str()},
        FormatCase{"EmptyPatternIsPlainText", 2.5, "", "2.5"},
        FormatCase{"Infinity", kInf, "##0.00", "Inf"}),
    CaseName<FormatCase>);
// clang-format on

// Texts are kept for the values and patterns used recently: each value through each pattern
// in turn still gives its own text, minus zero prints as zero, and a pattern or a text too
// long to keep is made anew each time.
TEST(FormatNumberTest, RepeatedValuesFollowEachPatternInTurn) {
  const std::string kLongPattern = "#######################0.0###";
  const struct {
    double value;
    std::string_view pattern;
    // The text expected for this value through this pattern, the same in every round.
    std::string expected;
  } cases[] = {
      {0, "##0.0##", "0.0"},
      {-0.0, "##0.0###", "0.0"},
      {0, "#.00", ".00"},
      {0, "#.00 ", ".00 "},
      {1.5, "#.00 ", "1.50 "},
      {1.5, "##0.0##", "1.5"},
      {1.0 / 3, "##0.0##", "0.333"},
      {1.0 / 3, "##0.0###", "0.3333"},
      {-0.0, "###", ""},
      {2.125, kLongPattern, "2.125"},
      {1e40, "0", "10000000000000000000000000000000000000000"},
  };
  // The second and third rounds repeat values already formatted, so a kept text reused for the
  // wrong pattern, or -0.0 answered with a different text than 0, would show up as a mismatch.
  for (int round = 0; round < 3; ++round) {
    for (const auto& c : cases) {
      EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected)
          << c.value << " through " << c.pattern << ", round " << round;
    }
  }
}

// Many values through two patterns in turn, more than the kept texts hold: every text is the
// value's own through its own pattern (quarters print exactly, so printf gives the expected).
TEST(FormatNumberTest, KeptTextsNeverAnswerForAnotherValueOrPattern) {
  for (int round = 0; round < 2; ++round) {
    for (int k = 1; k <= 3000; ++k) {
      // k/4 gives quarters from 0.25 to 750; they are exact in binary and have at most two
      // decimals, so neither printf format has to round.
      const double value = k / 4.0;
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "%.3f", value);
      std::string threePlaces = buffer;  // "##0.0##": one to three decimals
      // Trailing zeros are stripped down to one decimal, matching "##0.0##": "0.250" becomes
      // "0.25" and "1.000" becomes "1.0".
      while (threePlaces.back() == '0' && threePlaces[threePlaces.size() - 2] != '.') {
        threePlaces.pop_back();
      }
      std::snprintf(buffer, sizeof buffer, "%.2f ", value);
      std::string twoPlaces = buffer;  // "#.00 ": no integer zero
      // "#.00 " has no required integer digit, so a leading "0." loses its zero: "0.25 " becomes
      // ".25 ". rfind at position 0 tests for a prefix.
      if (twoPlaces.rfind("0.", 0) == 0) twoPlaces.erase(0, 1);
      ASSERT_EQ(FormatNumber(value, "##0.0##"), threePlaces) << value;
      ASSERT_EQ(FormatNumber(value, "#.00 "), twoPlaces) << value;
    }
  }
}

// Thousandths typed as text are rounded to hundredths exactly as decimal arithmetic does,
// halves away from zero: checked against integer arithmetic on the digits.
TEST(FormatNumberTest, RoundsTypedDecimalsLikeIntegerArithmetic) {
  // Fixed seed, so a failing value comes back on every run.
  std::mt19937 random(7);
  // Thousandths up to ±1e8, that is, values up to ±100000.000.
  std::uniform_int_distribution<long long> thousandths(-100000000, 100000000);
  for (int i = 0; i < 20000; ++i) {
    const long long k = thousandths(random);
    const long long magnitude = k < 0 ? -k : k;
    char typed[64];
    // Builds text such as "-12.345" from whole numbers; %03lld keeps the leading zeros of the
    // fraction, so 7 thousandths give ".007".
    std::snprintf(typed, sizeof typed, "%s%lld.%03lld", k < 0 ? "-" : "", magnitude / 1000,
                  magnitude % 1000);
    // Adding 5 and dividing by 10 rounds the magnitude in thousandths to hundredths, with halves
    // up on the magnitude and so away from zero: 12345 gives 1235, which is 12.35.
    const long long hundredths = (magnitude + 5) / 10;  // half away from zero
    char expected[64];
    // The minus appears only when the rounded magnitude is nonzero, so -0.004 gives "0.00".
    std::snprintf(expected, sizeof expected, "%s%lld.%02lld", k < 0 && hundredths ? "-" : "",
                  hundredths / 100, hundredths % 100);
    // ParseNumber gives the double nearest the typed decimal, which can lie just below a tie, yet
    // the expected text is the decimal rounding.
    ASSERT_EQ(FormatNumber(ParseNumber(typed), "0.00"), expected) << typed;
  }
}

}  // namespace
}  // namespace core
