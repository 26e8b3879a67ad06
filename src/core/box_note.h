// How a red message names the box that breaks a limit: 第k框“text”, the text as typed;
// BoxNote puts it in full-width parentheses after the message. No Qt.
#pragma once

#include <string>

namespace core {

inline std::string BoxName(int box, const std::string& text) {
  return "第" + std::to_string(box) + "框“" + text + "”";
}

inline std::string BoxNote(int box, const std::string& text) {
  return "（" + BoxName(box, text) + "）";
}

}  // namespace core
