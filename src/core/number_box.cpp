/*
 * Reads entry-box texts: a blank box is settled first by BlankBox, anything else must pass
 * ParseNumberStrict, and whole numbers are taken from BoxNumber's value.
 */
#include "core/number_box.h"

#include <cmath>

#include "core/number_text.h"

namespace core {

bool IsBlankBox(std::string_view text) {
  return text.find_first_not_of(" \t\n") == std::string_view::npos;
}

std::optional<double> BoxNumber(std::string_view text, BlankBox blank) {
  if (IsBlankBox(text)) {
    if (blank == BlankBox::kZero) return 0.0;
    return std::nullopt;
  }
  return ParseNumberStrict(text);
}

std::optional<int> BoxWholeNumber(std::string_view text, int lo, int hi, BlankBox blank) {
  const std::optional<double> v = BoxNumber(text, blank);
  // Fractions fail the floor test. The bounds are checked before the cast, so the cast stays
  // within int: 3.0 in 1..5 gives 3.
  if (!v || *v != std::floor(*v) || *v < lo || *v > hi) return std::nullopt;
  return static_cast<int>(*v);
}

const std::string& BoxText(const std::vector<std::string>& cells, int box) {
  static const std::string kEmpty;
  // The static empty string outlives every call, so the returned reference stays valid.
  if (box < 0 || static_cast<size_t>(box) >= cells.size()) return kEmpty;
  return cells[static_cast<size_t>(box)];
}

}  // namespace core
