// How the transportation and assignment reports write a subscript: the one or two characters
// after the leading blank of the number's text (" 7" -> "7", " 12" -> "12", "-1" -> "1").
#pragma once

#include <string>

#include "core/number_text.h"

namespace transport {

inline std::string LabelDigits(long long value) {
  return core::NumberTextInteger(value).substr(1, 2);
}

}  // namespace transport
