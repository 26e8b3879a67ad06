// Conversion between the UTF-8 texts used in memory and code page 936, the code page of
// the slot files (one byte for ASCII, two for a Chinese character).
//
// Neither direction fails: a character that code page 936 cannot hold, an invalid UTF-8
// sequence or an invalid code page 936 byte sequence each becomes one "?". Nothing is
// read past the end of the input.
#pragma once

#include <string>
#include <string_view>

namespace core {

std::string Utf8ToCp936(std::string_view utf8);
std::string Cp936ToUtf8(std::string_view cp936);

}  // namespace core
