// Numbers as text. Every conversion works on decimal digit strings taken from
// std::to_chars, which rounds correctly (as printf's "%e" does, and many times faster), so
// the printed digits never depend on binary rounding tricks.
#include "core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace core {
namespace {

bool IsSkippedBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A finite magnitude as its significant decimal digits (trailing zeros removed, at least
// one digit) and the decimal exponent of the first digit: 1234.5 -> "12345", 3.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

Decimal ToDecimal(double magnitude, int significant) {
  char buf[64];
  const auto end = std::to_chars(buf, buf + sizeof buf - 1, magnitude,
                                 std::chars_format::scientific, significant - 1)
                       .ptr;
  *end = '\0';
  Decimal d;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p) {
    if (IsDigit(*p)) d.digits.push_back(*p);
  }
  if (*p == 'e') d.exponent = std::atoi(p + 1);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Inf" : "Inf";
}

// The digits of a finite value without sign, as the programs print them.
std::string Digits(double magnitude, int significant) {
  if (magnitude == 0) return "0";
  const Decimal d = ToDecimal(magnitude, significant);
  const int n = static_cast<int>(d.digits.size());
  const int e = d.exponent;
  if (e >= significant || e < -4) {
    std::string out(1, d.digits[0]);
    if (n > 1) out += "." + d.digits.substr(1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
    return out + exp;
  }
  if (e < 0) return "." + std::string(-e - 1, '0') + d.digits;
  if (n <= e + 1) return d.digits + std::string(e + 1 - n, '0');
  return d.digits.substr(0, e + 1) + "." + d.digits.substr(e + 1);
}

std::string SignedText(double value, int significant) {
  if (!std::isfinite(value)) return value < 0 ? NonFiniteText(value) : " " + NonFiniteText(value);
  if (value == 0) return " 0";  // minus zero too
  return (value < 0 ? "-" : " ") + Digits(std::fabs(value), significant);
}

// Adds one to a string of decimal digits; returns true when it carried out of the front.
bool IncrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return false;
    }
    *it = '0';
  }
  return true;
}

// |value| rounded to `decimals` places, halves away from zero, on the 15-digit decimal form
// that the programs print: integer digits (no leading zeros, empty for zero) and exactly
// `decimals` fraction digits.
void RoundDecimal(double magnitude, int decimals, std::string& whole, std::string& fraction) {
  whole.clear();
  fraction.clear();
  if (magnitude != 0) {
    const Decimal d = ToDecimal(magnitude, 15);
    const int n = static_cast<int>(d.digits.size());
    if (d.exponent >= 0) {
      const int wholeCount = d.exponent + 1;
      whole = n >= wholeCount ? d.digits.substr(0, wholeCount)
                              : d.digits + std::string(wholeCount - n, '0');
      if (n > wholeCount) fraction = d.digits.substr(wholeCount);
    } else {
      fraction = std::string(-d.exponent - 1, '0') + d.digits;
    }
  }
  const bool roundUp = static_cast<int>(fraction.size()) > decimals && fraction[decimals] >= '5';
  fraction.resize(decimals, '0');
  if (roundUp) {
    std::string all = whole + fraction;
    if (IncrementDigits(all)) all.insert(all.begin(), '1');
    whole = all.substr(0, all.size() - decimals);
    fraction = all.substr(all.size() - decimals);
  }
  const auto firstNonZero = whole.find_first_not_of('0');
  whole = firstNonZero == std::string::npos ? std::string() : whole.substr(firstNonZero);
}

}  // namespace

double ParseNumber(std::string_view text) {
  // Gather the number's characters with the blanks taken out, then let strtod read them.
  std::string number;
  size_t i = 0;
  auto next = [&]() -> char {
    while (i < text.size() && IsSkippedBlank(text[i])) ++i;
    return i < text.size() ? text[i] : '\0';
  };
  char c = next();
  if (c == '+' || c == '-') {
    number.push_back(c);
    ++i;
    c = next();
  }
  bool anyDigit = false;
  bool point = false;
  while (IsDigit(c) || (c == '.' && !point)) {
    if (c == '.')
      point = true;
    else
      anyDigit = true;
    number.push_back(c);
    ++i;
    c = next();
  }
  if (!anyDigit) return 0;
  if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
    std::string exponent = "e";
    ++i;
    c = next();
    if (c == '+' || c == '-') {
      exponent.push_back(c);
      ++i;
      c = next();
    }
    bool expDigit = false;
    while (IsDigit(c)) {
      expDigit = true;
      exponent.push_back(c);
      ++i;
      c = next();
    }
    if (expDigit) number += exponent;  // "1E" alone reads 1
  }
  return std::strtod(number.c_str(), nullptr);  // out of range: +-HUGE_VAL or a tiny value
}

std::optional<double> ParseNumberStrict(std::string_view text) {
  std::string squeezed;
  for (char c : text) {
    if (!IsSkippedBlank(c)) squeezed.push_back(c);
  }
  size_t i = 0;
  auto at = [&](size_t k) { return k < squeezed.size() ? squeezed[k] : '\0'; };
  if (at(i) == '+' || at(i) == '-') ++i;
  bool anyDigit = false;
  bool point = false;
  for (;; ++i) {
    const char c = at(i);
    if (IsDigit(c))
      anyDigit = true;
    else if (c == '.' && !point)
      point = true;
    else
      break;
  }
  if (!anyDigit) return std::nullopt;
  const char e = at(i);
  if (e == 'E' || e == 'e' || e == 'D' || e == 'd') {
    ++i;
    if (at(i) == '+' || at(i) == '-') ++i;
    if (!IsDigit(at(i))) return std::nullopt;
    while (IsDigit(at(i))) ++i;
  }
  if (i != squeezed.size()) return std::nullopt;
  const double value = ParseNumber(text);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int32_t> WholeNumber(double value, WholeWidth width) {
  const double lo = width == WholeWidth::k16 ? -32768.0 : -2147483648.0;
  const double hi = width == WholeWidth::k16 ? 32767.0 : 2147483647.0;
  // Also rejects NaN: every comparison with it is false.
  if (!(value >= lo - 1 && value <= hi + 1)) return std::nullopt;
  double whole = std::floor(value);
  const double rest = value - whole;  // exact for values of this size
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
  if (whole < lo || whole > hi) return std::nullopt;
  return static_cast<int32_t>(whole);
}

double IntegerPart(double value) { return std::floor(value); }

std::string NumberText(double value) { return SignedText(value, 15); }

std::string NumberTextSingle(float value) { return SignedText(static_cast<double>(value), 7); }

std::string NumberTextInteger(long long value) {
  return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

std::string PlainNumberText(double value) {
  std::string text = NumberText(value);
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  return text;
}

std::string FormatNumber(double value, std::string_view pattern) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (pattern.empty()) return PlainNumberText(value);

  const size_t pointAt = pattern.find('.');
  const std::string_view left = pattern.substr(0, pointAt);
  const std::string_view right =
      pointAt == std::string_view::npos ? std::string_view() : pattern.substr(pointAt + 1);
  auto isPlaceholder = [](char c) { return c == '0' || c == '#'; };

  int decimals = 0;
  int lastZeroRight = -1;  // index among the right placeholders of the last "0"
  for (char c : right) {
    if (!isPlaceholder(c)) continue;
    if (c == '0') lastZeroRight = decimals;
    ++decimals;
  }
  int leftCount = 0;
  int firstZeroLeft = -1;  // index among the left placeholders of the first "0"
  for (char c : left) {
    if (!isPlaceholder(c)) continue;
    if (c == '0' && firstZeroLeft < 0) firstZeroLeft = leftCount;
    ++leftCount;
  }

  std::string whole, fraction;
  RoundDecimal(std::fabs(value), decimals, whole, fraction);
  const bool roundsToZero = whole.empty() && fraction.find_first_not_of('0') == std::string::npos;

  std::string out;
  if (value < 0 && !roundsToZero) out.push_back('-');

  // Left of the point: the integer digits right-aligned on the placeholders; extra digits
  // go to the first placeholder, missing ones show "0" from the first "0" placeholder on.
  const int wholeCount = static_cast<int>(whole.size());
  const int missing = leftCount - wholeCount;
  int slot = 0;
  size_t used = 0;
  for (char c : left) {
    if (!isPlaceholder(c)) {
      out.push_back(c);
      continue;
    }
    if (slot < missing) {
      if (firstZeroLeft >= 0 && slot >= firstZeroLeft) out.push_back('0');
    } else if (slot == 0 && missing < 0) {
      used = static_cast<size_t>(1 - missing);
      out += whole.substr(0, used);
    } else {
      out.push_back(whole[used++]);
    }
    ++slot;
  }
  if (leftCount == 0) out += whole;
  if (pointAt == std::string_view::npos) return out;

  // Right of the point: digits up to the last "0" placeholder, then only up to the last
  // digit that is not a trailing zero.
  out.push_back('.');
  const size_t nonZeroAt = fraction.find_last_not_of('0');
  const int lastNonZero = nonZeroAt == std::string::npos ? -1 : static_cast<int>(nonZeroAt);
  const int shownUpTo = std::max(lastZeroRight, lastNonZero);
  slot = 0;
  for (char c : right) {
    if (!isPlaceholder(c)) {
      out.push_back(c);
      continue;
    }
    if (slot <= shownUpTo) out.push_back(fraction[slot]);
    ++slot;
  }
  return out;
}

}  // namespace core
