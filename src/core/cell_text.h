// Text cells: a value held as the general text of a number, as the transportation and
// assignment tableaux hold every cell. The general text has no leading blank, a minus sign
// when negative, no trailing zeros, at most 15 significant digits, and exponent notation
// ("1E+20", "1E-05") only below 1E-4 or from 1E+15 on in magnitude. A cell is written as
// that text and read back as a double, so its value is the value rounded to 15 significant
// digits. The conversions are the shortest-round-trip std::to_chars / std::from_chars, not
// printf / strtod: a tableau cell is converted on every pivot. No Qt.
#pragma once

#include <string>

namespace core {

// The general text of `value` (at most 15 significant digits). Minus zero gives "0";
// infinity and NaN give "Inf", "-Inf" and "NaN".
std::string GeneralText(double value);

// `value` written as its general text and read back: rounded to 15 significant digits.
// Whole numbers below 1E+15 in magnitude come back unchanged without any conversion.
double CellValue(double value);

// a - b as a text cell holds it: for two cells, their exact decimal difference rounded to 15
// significant digits (39190.514 - 38306.499 is 884.015, where the binary difference
// 884.0149999999994 would be written as 884.014999999999); otherwise CellValue(a - b).
double CellDifference(double a, double b);

}  // namespace core
