// Numbers as text: how every program reads box texts and prints numbers.
// Texts are UTF-8 std::string. Nothing here throws; ParseNumber never fails.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// Leading-number parsing: blanks, tabs and line feeds are skipped wherever they stand,
// then an optional sign, digits with at most one ".", an optional exponent (E or D, either
// case). Reading stops at the first character that cannot continue the number; a text
// that holds no number reads 0. A value beyond the double range reads as +-infinity, so a
// caller that needs a finite number checks std::isfinite.
double ParseNumber(std::string_view text);

// The number a text holds when it holds one number and nothing else: the grammar of
// ParseNumber (blanks, tabs and line feeds ignored wherever they stand), every character
// used, a finite value. Empty for "", "abc", "12abc", "1.5.3", "1E", "-", "1E999". Programs
// that refuse letters in a number box read it with this and ParseNumber's value.
std::optional<double> ParseNumberStrict(std::string_view text);

enum class WholeWidth { k16, k32 };

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// Empty when the result lies outside the signed range of `width` or the value is not
// finite: the caller must report that, never use the value.
std::optional<int32_t> WholeNumber(double value, WholeWidth width);

// The largest whole number not above `value` (2.9 -> 2, -2.5 -> -3).
double IntegerPart(double value);

// A number as the programs print it: one leading blank when not negative, "-" otherwise;
// at most 15 significant digits for a double, 7 for a single; no leading "0" before the
// point (" .5"); exponent form "1E-05" / "1E+07" where the decimal exponent is at least the
// digit count or below -4. Minus zero prints " 0". Infinity and NaN, which no program
// prints on purpose, give " Inf", "-Inf" and " NaN".
std::string NumberText(double value);
std::string NumberTextSingle(float value);
std::string NumberTextInteger(long long value);

// The same texts built in place, without a heap allocation (a long report prints a million
// numbers): NumberChars::Of(v).view() is NumberText(v), Single is NumberTextSingle, Integer
// is NumberTextInteger.
class NumberChars {
 public:
  static NumberChars Of(double value);
  static NumberChars Single(float value);
  static NumberChars Integer(long long value);
  std::string_view view() const { return std::string_view(text_, size_); }
  // Adds one character after the number (there is always room for one).
  void append(char c) { text_[size_++] = c; }

 private:
  char text_[40];  // the longest number text is 25 characters
  unsigned char size_ = 0;
};

// The same digits without the leading blank, for joining a number to other text.
std::string PlainNumberText(double value);

// The value NumberText(value) reads back as: `value` rounded to the 15 significant digits a
// report prints. A comparison made on printed values agrees with the texts a student reads
// (0.1 + 0.2 gives 0.3, not 0.30000000000000004); a value that is not finite stays as it is.
double PrintedValue(double value);
// The same for a single: the decimal of its 7 printed digits, as a double (12.7f, which is
// 12.6999998..., gives 12.7), so sums of typed singles come out as the typed decimals add up.
double PrintedSingleValue(float value);

// The decimal that NumberText(value) prints, as a whole number and a power of ten: a finite
// value reads as (negative ? -1 : 1) · digits · 10^exponent, digits at most 15 decimal digits
// without trailing zeros (0 for a zero, exponent 0). Exact arithmetic on the numbers as typed
// starts from it (core/exact_span.h).
struct PrintedDecimal {
  bool negative = false;
  uint64_t digits = 0;
  int exponent = 0;
};
PrintedDecimal PrintedDecimalOf(double value);

// Whether a single's 7 printed digits hold `value`'s decimal (PrintedSingleValue of it is
// `value`): a total printed as a single where they do, at all its digits where they do not,
// is never shown alike for two totals a test told apart.
bool SingleHolds(double value);

// Point i of a row that starts at `start` and moves by `step`: start + i·step, never a running
// sum, rounded to the 15 digits a report prints and no finer than the 15th digit of its larger
// term, so a row of printed decimals lands on the decimals they make: -1.2 + 11 × 0.1 gives
// -0.1 (the binary sum is -0.09999999999999987) and 5 + 2 × 0.4 gives 5.8 (5 + 0.4 + 0.4 is
// 5.800000000000001).
double SteppedValue(double start, double step, int i);

// Whether the decimal `sum` (typed decimals added up with SteppedValue) lies more than
// `allowance` away from `whole`, judged on decimals: a sum standing exactly on whole ±
// allowance is within (99.999 against 100 ± 0.001, 0.99999 against 1 ± 0.00001), one step of
// its last digit beyond is not.
bool DecimalMisses(double sum, double whole, double allowance);

// Picture patterns of "0", "#", "." and literal characters, e.g. "##0.00", "#.00 ", "00000".
// The value's 15-digit decimal form is rounded to the pattern's decimals, halves away from
// zero (0.125 with "##0.00" gives 0.13). Left of the point every integer digit shows, and
// missing ones show "0" from the first "0" placeholder on ("#.00" gives ".50" for 0.5);
// right of it digits show up to the last "0" placeholder and then up to the last digit
// that is not zero; the point always shows. A negative value gets "-" in front of the whole
// text, unless it rounds to zero. An empty pattern gives PlainNumberText.
std::string FormatNumber(double value, std::string_view pattern);

}  // namespace core
