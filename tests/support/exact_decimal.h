// Decimal number texts compared exactly, digit by digit, with no binary rounding between:
// the independent side of tests that check a count or a choice against the printed numbers.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace exact_decimal {

// A decimal text's value as sign, significant digits and the place of the first digit:
// 0.d1 d2 d3 ... x 10^point. Zero has no digits. Blanks are skipped; the text holds digits
// with at most one ".", an optional sign, and an optional exponent (E or e).
struct Decimal {
  bool negative = false;
  std::string digits;  // no leading or trailing zeros
  int point = 0;
};

inline Decimal Parse(std::string_view text) {
  Decimal d;
  std::string all;
  int point = 0;
  bool seenPoint = false;
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) d.negative = text[i++] == '-';
  for (; i < text.size() && text[i] != 'E' && text[i] != 'e' && text[i] != ' '; ++i) {
    if (text[i] == '.') {
      seenPoint = true;
    } else {
      all.push_back(text[i]);
      if (!seenPoint) ++point;
    }
  }
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e'))
    point += std::stoi(std::string(text.substr(i + 1)));
  const size_t first = all.find_first_not_of('0');
  if (first == std::string::npos) return Decimal{};  // zero, of either sign
  const size_t last = all.find_last_not_of('0');
  d.digits = all.substr(first, last - first + 1);
  d.point = point - static_cast<int>(first);
  return d;
}

// The order of two decimal values.
inline std::strong_ordering Compare(const Decimal& x, const Decimal& y) {
  const auto sign = [](const Decimal& d) { return d.digits.empty() ? 0 : (d.negative ? -1 : 1); };
  if (sign(x) != sign(y)) return sign(x) <=> sign(y);
  if (sign(x) == 0) return std::strong_ordering::equal;
  std::strong_ordering magnitude = x.point <=> y.point;
  if (magnitude == 0) magnitude = x.digits <=> y.digits;  // same first place: digit by digit
  return x.negative ? 0 <=> magnitude : magnitude;
}

inline std::strong_ordering Compare(std::string_view x, std::string_view y) {
  return Compare(Parse(x), Parse(y));
}

// The text of mantissa x 10^exponent as plain decimals ("-0.0042", "1200", "5.8").
inline std::string Text(int64_t mantissa, int exponent) {
  const bool negative = mantissa < 0;
  std::string digits = std::to_string(negative ? -mantissa : mantissa);
  if (exponent >= 0) {
    if (mantissa != 0) digits.append(static_cast<size_t>(exponent), '0');
  } else {
    const size_t decimals = static_cast<size_t>(-exponent);
    if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    digits.insert(digits.size() - decimals, ".");
  }
  return (negative ? "-" : "") + digits;
}

}  // namespace exact_decimal
