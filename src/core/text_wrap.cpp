#include "core/text_wrap.h"

#include <algorithm>
#include <cmath>

#include "core/report.h"
#include "core/report_reach.h"
#include "core/utf8_char.h"

namespace core {
namespace {

// A character after which a line may break: a blank or a mark that ends a phrase.
bool BreaksAfter(std::string_view character) {
  static constexpr std::string_view kMarks[] = {" ",  ",",  ";",  ".",  ":", "，", "；",
                                                "。", "、", "：", "）", ")", "！", "？"};
  for (std::string_view mark : kMarks) {
    if (character == mark) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> WrapCells(std::string_view text, int cells) {
  if (cells < 2 || CellWidth(text) <= cells) return {std::string(text)};
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    int used = 0;
    size_t end = start;    // the room ends before this byte
    size_t lastBreak = 0;  // after the last mark that fits, 0 for none
    while (end < text.size()) {
      const size_t bytes =
          std::min(Utf8CharBytes(static_cast<unsigned char>(text[end])), text.size() - end);
      const std::string_view character = text.substr(end, bytes);
      const int width = CellWidth(character);
      if (used + width > cells) break;
      used += width;
      end += bytes;
      if (BreaksAfter(character) && used * 3 >= cells * 2) lastBreak = end;
    }
    if (end == start) {  // not even one character fits: it stands alone
      end = std::min(text.size(), start + Utf8CharBytes(static_cast<unsigned char>(text[start])));
    }
    const size_t cut = end < text.size() && lastBreak > start ? lastBreak : end;
    lines.emplace_back(text.substr(start, cut - start));
    start = cut;
  }
  return lines;
}

int CellsIn(double twips, double points) {
  if (!(points > 0) || !(twips > 0)) return 0;
  return static_cast<int>(std::floor(twips / SongCells(points).cellTwips));
}

}  // namespace core
