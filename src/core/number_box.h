// Numbers typed in entry boxes, read strictly: a box that holds a number gives its value,
// a blank box gives 0 where the caller allows it, and anything else (letters, "12abc",
// "1.5.3", "1E400") gives nothing, so the results screen can say which box is wrong.
// Box texts are UTF-8 std::string; a list of box texts is indexed by box number.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// What a box that is empty or holds only blanks, tabs and line feeds reads as. Boxes start
// as " " and become "" or "  " when cleared.
enum class BlankBox {
  kRefused,  // the box must hold a number
  kZero,     // an empty box counts as 0, as ParseNumber reads an empty text
};

// True for "", " ", "  ", and any text of only blanks, tabs and line feeds.
bool IsBlankBox(std::string_view text);

// The number the box holds (core::ParseNumberStrict: the whole text is one finite number,
// blanks ignored wherever they stand); a blank box per `blank`; otherwise empty.
std::optional<double> BoxNumber(std::string_view text, BlankBox blank = BlankBox::kRefused);

// A whole number lo..hi in the box, or empty. No rounding: 2.5 is refused.
std::optional<int> BoxWholeNumber(std::string_view text, int lo, int hi,
                                  BlankBox blank = BlankBox::kRefused);

// Box `box` of `cells`; a box outside the list reads as an empty text.
const std::string& BoxText(const std::vector<std::string>& cells, int box);

}  // namespace core
