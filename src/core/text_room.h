// How a box is told that its text does not fit the room the slot file keeps for it, in the
// characters a student counts: a Chinese character takes two bytes of code page 936, a letter,
// digit or other ASCII character one. No Qt.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace core {

// The bytes of code page 936 that `utf8` takes.
size_t Cp936Size(std::string_view utf8);

// How many characters must go from the end of `utf8` for it to take at most `room` bytes of
// code page 936; 0 when it fits.
int CharactersOver(std::string_view utf8, size_t room);

// The refusal of a box named `name` ("标题") whose text `utf8` takes more than its `room`:
//   标题最多可写 27 个汉字或 55 个字母、数字（现在多出 6 个字）
// and where the box has no room at all, because the texts saved with it take it all:
//   标题放不下：与它一同存盘的其他文本框中的文字太多，请先缩短它们
std::string TextRoomSaid(std::string_view name, size_t room, std::string_view utf8);

}  // namespace core
