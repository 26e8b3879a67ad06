// Texts typed with a Chinese input method left in full-width mode: "１２", "１２．５", "－３",
// "１２。５", "１２　". The student sees a number, but no box reads one there, and a refusal
// that only told the box's range would name a range that seems to hold it. Every refusal of
// a number says this cause in one wording, after the box's name as the student sees it:
//   第3个观测数据含有全角字符，请用半角数字输入（输入的是“１２”）
// The text is refused, never read as its half-width twin. Texts are UTF-8. No Qt.
#pragma once

#include <string_view>

namespace core {

// What is wrong with such a text, said after the box's name.
inline constexpr std::string_view kFullWidthSaid = "含有全角字符，请用半角数字输入";

// True when `text` holds a full-width form of a printable ASCII character (U+FF01..U+FF5E:
// "１", "．", "－", "＋", "Ｅ", "，", "／"), the ideographic space U+3000 or the ideographic full
// stop "。" (U+3002), which a Chinese input method types for a decimal point.
bool HoldsFullWidth(std::string_view text);

}  // namespace core
