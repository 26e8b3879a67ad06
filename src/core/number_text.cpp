// Numbers as text. Every conversion works on decimal digit strings taken from
// std::to_chars, which rounds correctly (as printf's "%e" does, and many times faster), so
// the printed digits never depend on binary rounding tricks.
#include "core/number_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/block_store.h"

namespace core {
namespace {

bool IsSkippedBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A finite magnitude as its significant decimal digits (trailing zeros removed, at least
// one digit) and the decimal exponent of the first digit: 1234.5 -> "12345", 3.
struct Decimal {
  char digits[24];
  int count = 0;
  int exponent = 0;
  std::string_view view() const { return std::string_view(digits, static_cast<size_t>(count)); }
};

Decimal ToDecimal(double magnitude, int significant) {
  // A whole number of at most `significant` digits is its own digits (most printed numbers
  // are; writing them as integers is many times faster than the rounding conversion).
  static constexpr double kPowersOfTen[] = {1,   1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  if (significant < 16 && magnitude < kPowersOfTen[significant] &&
      magnitude == std::trunc(magnitude)) {
    Decimal d;
    d.count = static_cast<int>(
        std::to_chars(d.digits, d.digits + sizeof d.digits, static_cast<uint64_t>(magnitude)).ptr -
        d.digits);
    d.exponent = d.count - 1;
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
    return d;
  }
  char buf[64];
  const char* const end = std::to_chars(buf, buf + sizeof buf, magnitude,
                                        std::chars_format::scientific, significant - 1)
                              .ptr;
  Decimal d;
  const char* p = buf;
  for (; p < end && *p != 'e'; ++p) {
    if (IsDigit(*p)) d.digits[d.count++] = *p;
  }
  if (p < end) {  // "e+05", "e-123"
    const bool negative = p[1] == '-';
    int exponent = 0;
    for (p += 2; p < end; ++p) exponent = exponent * 10 + (*p - '0');
    d.exponent = negative ? -exponent : exponent;
  }
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
  return d;
}

std::string_view NonFiniteText(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Inf" : "Inf";
}

// Writes characters at the end of a buffer that has room for them.
class Writer {
 public:
  explicit Writer(char* at) : at_(at) {}
  void put(char c) { *at_++ = c; }
  void put(std::string_view text) {
    std::memcpy(at_, text.data(), text.size());
    at_ += text.size();
  }
  void repeat(char c, int count) {
    for (int i = 0; i < count; ++i) *at_++ = c;
  }
  char* end() const { return at_; }

 private:
  char* at_;
};

// The digits of a finite value without sign, as the programs print them.
void WriteDigits(double magnitude, int significant, Writer& out) {
  if (magnitude == 0) return out.put('0');
  const Decimal d = ToDecimal(magnitude, significant);
  const std::string_view digits = d.view();
  const int n = d.count;
  const int e = d.exponent;
  if (e >= significant || e < -4) {
    out.put(digits[0]);
    if (n > 1) {
      out.put('.');
      out.put(digits.substr(1));
    }
    out.put('E');
    out.put(e < 0 ? '-' : '+');
    const int magnitudeOfE = std::abs(e);  // at least two digits
    if (magnitudeOfE >= 100) out.put(static_cast<char>('0' + magnitudeOfE / 100));
    out.put(static_cast<char>('0' + magnitudeOfE / 10 % 10));
    out.put(static_cast<char>('0' + magnitudeOfE % 10));
  } else if (e < 0) {
    out.put('.');
    out.repeat('0', -e - 1);
    out.put(digits);
  } else if (n <= e + 1) {
    out.put(digits);
    out.repeat('0', e + 1 - n);
  } else {
    out.put(digits.substr(0, static_cast<size_t>(e) + 1));
    out.put('.');
    out.put(digits.substr(static_cast<size_t>(e) + 1));
  }
}

// The signed text of a value: a blank or "-", then its digits.
void WriteSigned(double value, int significant, Writer& out) {
  if (!std::isfinite(value)) {
    if (!(value < 0)) out.put(' ');
    return out.put(NonFiniteText(value));
  }
  if (value == 0) return out.put(" 0");  // minus zero too
  out.put(value < 0 ? '-' : ' ');
  WriteDigits(std::fabs(value), significant, out);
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
// that the programs print, as the digits of the rounded |value| x 10^decimals: the last
// `decimals` of them the fraction, the integer digits before them without leading zeros
// (none for zero).
std::string RoundedDigits(double magnitude, int decimals) {
  std::string all;
  bool roundUp = false;
  if (magnitude != 0) {
    const Decimal d = ToDecimal(magnitude, 15);
    const long cut = static_cast<long>(d.exponent) + 1 + decimals;  // digits left of the cut
    if (cut > 0) {
      all.assign(d.digits, static_cast<size_t>(std::min<long>(cut, d.count)));
      if (cut > d.count) all.append(static_cast<size_t>(cut - d.count), '0');
    }
    roundUp = cut >= 0 && cut < d.count && d.digits[cut] >= '5';
  }
  const auto places = static_cast<size_t>(decimals);
  if (all.size() < places) all.insert(0, places - all.size(), '0');
  if (roundUp && IncrementDigits(all)) all.insert(all.begin(), '1');
  size_t leadingZeros = 0;
  while (leadingZeros + places < all.size() && all[leadingZeros] == '0') ++leadingZeros;
  all.erase(0, leadingZeros);
  return all;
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

NumberChars NumberChars::Of(double value) {
  NumberChars chars;
  Writer out(chars.text_);
  WriteSigned(value, 15, out);
  chars.size_ = static_cast<unsigned char>(out.end() - chars.text_);
  return chars;
}

NumberChars NumberChars::Single(float value) {
  NumberChars chars;
  Writer out(chars.text_);
  WriteSigned(static_cast<double>(value), 7, out);
  chars.size_ = static_cast<unsigned char>(out.end() - chars.text_);
  return chars;
}

NumberChars NumberChars::Integer(long long value) {
  NumberChars chars;
  char* at = chars.text_;
  if (value >= 0) *at++ = ' ';
  at = std::to_chars(at, chars.text_ + sizeof chars.text_, value).ptr;
  chars.size_ = static_cast<unsigned char>(at - chars.text_);
  return chars;
}

std::string NumberText(double value) { return std::string(NumberChars::Of(value).view()); }

std::string NumberTextSingle(float value) { return std::string(NumberChars::Single(value).view()); }

std::string NumberTextInteger(long long value) {
  return std::string(NumberChars::Integer(value).view());
}

std::string PlainNumberText(double value) {
  std::string text = NumberText(value);
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  return text;
}

double PrintedValue(double value) {
  if (!std::isfinite(value)) return value;
  return ParseNumber(NumberChars::Of(value).view());
}

PrintedDecimal PrintedDecimalOf(double value) {
  PrintedDecimal d;
  if (value == 0 || !std::isfinite(value)) return d;
  const Decimal digits = ToDecimal(std::fabs(value), 15);
  d.negative = value < 0;
  for (const char c : digits.view()) d.digits = d.digits * 10 + static_cast<uint64_t>(c - '0');
  d.exponent = digits.exponent - (digits.count - 1);
  return d;
}

double PrintedSingleValue(float value) {
  if (!std::isfinite(value)) return value;
  return ParseNumber(NumberChars::Single(value).view());
}

bool SingleHolds(double value) { return PrintedSingleValue(static_cast<float>(value)) == value; }

double SteppedValue(double start, double step, int i) {
  const double offset = i * step;
  const double value = start + offset;
  const double scale = std::max(std::fabs(start), std::fabs(offset));
  const double magnitude = std::fabs(value);
  if (!std::isfinite(value) || magnitude == 0 || !(scale > magnitude)) return PrintedValue(value);
  // Terms that cancel leave binary noise at the place of the larger term's 17th digit: keep
  // the digits down to its 15th, which is all the printed terms hold.
  const int digits = 15 - (ToDecimal(scale, 15).exponent - ToDecimal(magnitude, 15).exponent);
  if (digits >= 15) return PrintedValue(value);
  if (digits < 1) {
    const double unit = ParseNumber("1E" + std::to_string(ToDecimal(scale, 15).exponent - 14));
    return magnitude * 2 >= unit ? std::copysign(unit, value) : 0.0;
  }
  const Decimal d = ToDecimal(magnitude, digits);
  const std::string text = std::string(d.view()) + "E" + std::to_string(d.exponent - (d.count - 1));
  return std::copysign(ParseNumber(text), value);
}

bool DecimalMisses(double sum, double whole, double allowance) {
  return std::fabs(SteppedValue(sum, -whole, 1)) > PrintedValue(allowance);
}

namespace {

// FormatNumber of a finite value through a pattern that is not empty.
std::string FormatThroughPattern(double value, std::string_view pattern) {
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

  const std::string digits = RoundedDigits(std::fabs(value), decimals);
  const std::string_view whole =
      std::string_view(digits).substr(0, digits.size() - static_cast<size_t>(decimals));
  const std::string_view fraction = std::string_view(digits).substr(whole.size());
  const bool roundsToZero = whole.empty() && fraction.find_first_not_of('0') == std::string::npos;

  // Every character of the text comes from the pattern or the digits, or is the sign.
  std::string text(1 + pattern.size() + digits.size(), '\0');
  Writer out(text.data());
  if (value < 0 && !roundsToZero) out.put('-');

  // Left of the point: the integer digits right-aligned on the placeholders; extra digits
  // go to the first placeholder, missing ones show "0" from the first "0" placeholder on.
  const int wholeCount = static_cast<int>(whole.size());
  const int missing = leftCount - wholeCount;
  int slot = 0;
  size_t used = 0;
  for (char c : left) {
    if (!isPlaceholder(c)) {
      out.put(c);
      continue;
    }
    if (slot < missing) {
      if (firstZeroLeft >= 0 && slot >= firstZeroLeft) out.put('0');
    } else if (slot == 0 && missing < 0) {
      used = static_cast<size_t>(1 - missing);
      out.put(whole.substr(0, used));
    } else {
      out.put(whole[used++]);
    }
    ++slot;
  }
  if (leftCount == 0) out.put(whole);
  if (pointAt != std::string_view::npos) {
    // Right of the point: digits up to the last "0" placeholder, then only up to the last
    // digit that is not a trailing zero.
    out.put('.');
    const size_t nonZeroAt = fraction.find_last_not_of('0');
    const int lastNonZero = nonZeroAt == std::string_view::npos ? -1 : static_cast<int>(nonZeroAt);
    const int shownUpTo = std::max(lastZeroRight, lastNonZero);
    slot = 0;
    for (char c : right) {
      if (!isPlaceholder(c)) {
        out.put(c);
        continue;
      }
      if (slot <= shownUpTo) out.put(fraction[slot]);
      ++slot;
    }
  }
  text.resize(static_cast<size_t>(out.end() - text.data()));
  return text;
}

// The texts FormatNumber made recently, by value and pattern: a report prints the same values
// through one pattern over and over (a tableau's cells, step after step). The table is taken
// as zero pages (an entry of zero bytes is empty) and kept to four of them, so a short report
// touches little; a longer table found few more repeats.
struct FormattedNumber {
  uint64_t bits;
  unsigned char patternSize;  // 0: an empty entry (a pattern here is never empty)
  unsigned char textSize;
  char pattern[22];
  char text[32];
};
constexpr size_t kFormattedNumbers = 256;

// Where the text of `bits` through `pattern` is kept: the pattern's FNV-1a hash mixed with
// the value's bits by splitmix64's finish, so values that differ in a few bits spread evenly.
size_t FormattedNumberPlace(uint64_t bits, std::string_view pattern) {
  uint64_t patternHash = 0xCBF29CE484222325ULL;
  for (char c : pattern) {
    patternHash = (patternHash ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
  }
  uint64_t key = bits ^ (patternHash * 0x9E3779B97F4A7C15ULL);
  key = (key ^ (key >> 30)) * 0xBF58476D1CE4E5B9ULL;
  key = (key ^ (key >> 27)) * 0x94D049BB133111EBULL;
  key ^= key >> 31;
  return static_cast<size_t>(key % kFormattedNumbers);
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
  if (!std::isfinite(value)) return std::string(NonFiniteText(value));
  if (pattern.empty()) return PlainNumberText(value);
  if (pattern.size() > sizeof FormattedNumber::pattern) return FormatThroughPattern(value, pattern);
  thread_local ShortcutTable<FormattedNumber, kFormattedNumbers> recent;
  const auto bits = std::bit_cast<uint64_t>(value);
  FormattedNumber& entry = recent[FormattedNumberPlace(bits, pattern)];
  if (entry.patternSize == pattern.size() && entry.bits == bits &&
      std::memcmp(entry.pattern, pattern.data(), pattern.size()) == 0) {
    return std::string(entry.text, entry.textSize);
  }
  std::string text = FormatThroughPattern(value, pattern);
  if (text.size() <= sizeof entry.text) {
    entry.bits = bits;
    entry.patternSize = static_cast<unsigned char>(pattern.size());
    entry.textSize = static_cast<unsigned char>(text.size());
    std::memcpy(entry.pattern, pattern.data(), pattern.size());
    std::memcpy(entry.text, text.data(), text.size());
  }
  return text;
}

}  // namespace core
