// The length of a UTF-8 character as its first byte announces it, for the code that walks a
// text one character at a time (counting its cells, wrapping it). No Qt.
#pragma once

#include <cstddef>

namespace core {

// The bytes of the UTF-8 character that starts with `lead`: 1 for ASCII, and 1 for a byte that
// starts none (a stray continuation byte, an invalid lead), which stands alone.
constexpr size_t Utf8CharBytes(unsigned char lead) {
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

}  // namespace core
