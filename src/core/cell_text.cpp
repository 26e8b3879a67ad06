#include "core/cell_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace core {
namespace {

constexpr int kCellDigits = 15;
constexpr double kWholeLimit = 1e15;  // whole numbers below this have at most 15 digits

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

}  // namespace core
