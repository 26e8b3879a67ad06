// Wrapping a message into lines that fit the room its screen leaves it, counted in character
// cells as the report's text form counts them (CellWidth: ASCII one cell, CJK and full-width
// two). No Qt: the report writers wrap a long message where they print it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace core {

// Splits `text` into lines of at most `cells` cells, never inside a character. A line breaks
// after a blank or a punctuation mark where one stands in its last third, otherwise where
// the room ends. A `cells` below 2 leaves the text whole.
std::vector<std::string> WrapCells(std::string_view text, int cells);

// How many cells of a report font of `points` fit in `twips`: a Chinese character is as wide
// as the font's size (20 twips to the point) and takes two cells.
int CellsIn(double twips, double points);

// Where a message may stand on its screen: from `left` (twips, where its first line starts
// and every further line starts again) up to `right`, in a font of `points`.
struct TextRoom {
  double left = 0;
  double right = 0;
  double points = 0;
  int cells() const { return CellsIn(right - left, points); }
};

}  // namespace core
