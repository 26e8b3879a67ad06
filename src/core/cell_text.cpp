#include "core/cell_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "core/number_text.h"

namespace core {
namespace {

constexpr int kCellDigits = 15;
constexpr double kWholeLimit = 1e15;  // whole numbers below this have at most 15 digits
// Two cells whose first digits lie further apart than this share no digit: 15 digits each and
// a margin. Their difference in units of the lower one's last digit fits 128 bits.
constexpr int kCommonDigits = 20;

// to_chars in the general format with 15 digits is printf's "%.15g": trailing zeros dropped,
// exponent form below 1e-4 and from 1e15 on.
char* WriteGeneral(double value, char* first, char* last) {
  const std::to_chars_result written =
      std::to_chars(first, last, value, std::chars_format::general, kCellDigits);
  return written.ec == std::errc() ? written.ptr : first;
}

}  // namespace

std::string GeneralText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Inf" : "-Inf";
  if (value == 0.0) return "0";  // also minus zero
  char buffer[32];
  char* end = WriteGeneral(value, buffer, buffer + sizeof buffer);
  std::string text(buffer, end);
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  return text;
}

double CellValue(double value) {
  if (value == 0.0) return 0.0;  // minus zero reads back as 0
  if (!std::isfinite(value)) return value;
  if (std::fabs(value) < kWholeLimit && value == std::trunc(value)) return value;
  char buffer[32];
  char* end = WriteGeneral(value, buffer, buffer + sizeof buffer);
  double read = value;
  std::from_chars(buffer, end, read);
  return read;
}

double CellDifference(double a, double b) {
  const double value = a - b;
  // Whole cells differ by a whole number, exactly (the pivots of a transportation table).
  if (std::fabs(a) < kWholeLimit && std::fabs(b) < kWholeLimit && a == std::trunc(a) &&
      b == std::trunc(b))
    return value + 0.0;
  const PrintedDecimal x = PrintedDecimalOf(a), y = PrintedDecimalOf(b);
  const int low = std::min(x.exponent, y.exponent);
  // Not two cells (a product of cells), a zero, or last digits too far apart for the values
  // to cancel: the binary difference rounded is the cell.
  if (CellValue(b) != b || CellValue(a) != a || x.digits == 0 || y.digits == 0 ||
      std::max(x.exponent, y.exponent) - low > kCommonDigits)
    return CellValue(value);
  const auto term = [low](const PrintedDecimal& d) {
    __int128 whole = d.digits;
    for (int k = low; k < d.exponent; ++k) whole *= 10;
    return d.negative ? -whole : whole;
  };
  __int128 difference = term(x) - term(y);  // in units of 10^low, exactly
  const bool negative = difference < 0;
  if (negative) difference = -difference;
  char digits[48];
  char* at = digits + sizeof digits;
  do {
    *--at = static_cast<char>('0' + static_cast<int>(difference % 10));
    difference /= 10;
  } while (difference != 0);
  std::string text =
      (negative ? "-" : "") + std::string(at, digits + sizeof digits) + "E" + std::to_string(low);
  return CellValue(ParseNumber(text));
}

}  // namespace core
