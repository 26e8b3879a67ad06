#include "core/full_width.h"

namespace core {

bool HoldsFullWidth(std::string_view text) {
  for (size_t i = 0; i + 2 < text.size(); ++i) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    const auto b1 = static_cast<unsigned char>(text[i + 1]);
    const auto b2 = static_cast<unsigned char>(text[i + 2]);
    // U+FF01..U+FF3F is EF BC 81..BF, U+FF40..U+FF5E is EF BD 80..9E.
    if (b0 == 0xEF && b1 == 0xBC && b2 >= 0x81 && b2 <= 0xBF) return true;
    if (b0 == 0xEF && b1 == 0xBD && b2 >= 0x80 && b2 <= 0x9E) return true;
    // U+3000 (ideographic space) is E3 80 80, U+3002 ("。") is E3 80 82.
    if (b0 == 0xE3 && b1 == 0x80 && (b2 == 0x80 || b2 == 0x82)) return true;
  }
  return false;
}

}  // namespace core
