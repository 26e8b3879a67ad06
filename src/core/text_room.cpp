/*
 * Measures UTF-8 text in code page 936 bytes, counts the characters that do not fit a byte room,
 * and builds the refusal shown for a box, where a room of 0 gets its own wording.
 */
#include "core/text_room.h"

#include "core/codepage.h"
#include "core/utf8_char.h"

namespace core {

size_t Cp936Size(std::string_view utf8) { return Utf8ToCp936(utf8).size(); }

int CharactersOver(std::string_view utf8, size_t room) {
  // Keep characters from the start while they fit; the rest is what is over.
  size_t used = 0;
  size_t at = 0;
  while (at < utf8.size()) {
    size_t length = Utf8CharBytes(static_cast<unsigned char>(utf8[at]));
    // A lead byte whose sequence runs past the end is clamped to the bytes left, so substr never
    // overruns.
    if (length > utf8.size() - at) length = utf8.size() - at;
    const size_t bytes = Cp936Size(utf8.substr(at, length));
    if (used + bytes > room) break;
    used += bytes;
    at += length;
  }
  int over = 0;
  // Each remaining character counts once, whether it takes one byte or two.
  while (at < utf8.size()) {
    size_t length = Utf8CharBytes(static_cast<unsigned char>(utf8[at]));
    if (length > utf8.size() - at) length = utf8.size() - at;
    at += length;
    ++over;
  }
  return over;
}

std::string TextRoomSaid(std::string_view name, size_t room, std::string_view utf8) {
  if (room == 0) {
    return std::string(name) + "放不下：与它一同存盘的其他文本框中的文字太多，请先缩短它们";
  }
  // room / 2 is whole Chinese characters at two bytes each, e.g. room 55 gives 27.
  return std::string(name) + "最多可写 " + std::to_string(room / 2) + " 个汉字或 " +
         std::to_string(room) + " 个字母、数字（现在多出 " +
         std::to_string(CharactersOver(utf8, room)) + " 个字）";
}

}  // namespace core
