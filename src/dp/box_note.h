// How the red messages of the dynamic-programming programs name the box that breaks a
// limit: 第k框“text”, the text as typed, in full-width parentheses after the message.
#pragma once

#include <string>

namespace dp {

inline std::string BoxName(int box, const std::string& text) {
  return "第" + std::to_string(box) + "框“" + text + "”";
}

inline std::string BoxNote(int box, const std::string& text) {
  return "（" + BoxName(box, text) + "）";
}

}  // namespace dp
