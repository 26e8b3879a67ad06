#include "core/codepage.h"

#include <iconv.h>

#include <cerrno>
#include <cstddef>

namespace core {
namespace {

// One iconv descriptor for the length of one conversion.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return cd_; }

 private:
  iconv_t cd_;
};

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Bytes to skip for one bad UTF-8 character starting at `at`: its lead byte and the
// continuation bytes that follow it (at most three), never past `size`.
size_t Utf8CharLength(const char* text, size_t at, size_t size) {
  size_t n = 1;
  while (n < 4 && at + n < size && IsContinuation(static_cast<unsigned char>(text[at + n]))) ++n;
  return n;
}

// Converts `input` piecewise; on a sequence the target cannot take, or a bad input sequence,
// writes "?" and skips `skip(text, at, size)` bytes of input.
template <typename Skip>
std::string Convert(const char* to, const char* from, std::string_view input, Skip skip) {
  std::string out;
  if (input.empty()) return out;
  // Both code pages write ASCII as itself: a text of ASCII only (most fields of a slot file)
  // needs no converter.
  bool ascii = true;
  for (const char c : input) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (ascii) return std::string(input);
  Converter conv(to, from);
  if (!conv.ok()) {
    // No converter installed: keep ASCII, mark everything else.
    for (size_t i = 0; i < input.size();) {
      const auto c = static_cast<unsigned char>(input[i]);
      if (c < 0x80) {
        out.push_back(static_cast<char>(c));
        ++i;
      } else {
        out.push_back('?');
        i += skip(input.data(), i, input.size());
      }
    }
    return out;
  }

  char buffer[256];
  // iconv takes a non-const input pointer but does not write through it.
  char* in = const_cast<char*>(input.data());
  size_t inLeft = input.size();
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    const size_t rc = iconv(conv.get(), &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, static_cast<size_t>(outPtr - buffer));
    if (rc != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) continue;  // buffer full: the next round goes on
    // EILSEQ (cannot convert or invalid) or EINVAL (incomplete sequence at the end).
    const size_t at = input.size() - inLeft;
    size_t n = skip(input.data(), at, input.size());
    if (n > inLeft) n = inLeft;
    out.push_back('?');
    in += n;
    inLeft -= n;
    iconv(conv.get(), nullptr, nullptr, nullptr, nullptr);  // back to the initial state
  }
  // Flush any shift state (none for these code pages, but cheap and correct).
  char* outPtr = buffer;
  size_t outLeft = sizeof buffer;
  iconv(conv.get(), nullptr, nullptr, &outPtr, &outLeft);
  out.append(buffer, static_cast<size_t>(outPtr - buffer));
  return out;
}

}  // namespace

std::string Utf8ToCp936(std::string_view utf8) {
  return Convert("CP936", "UTF-8", utf8, Utf8CharLength);
}

std::string Cp936ToUtf8(std::string_view cp936) {
  // A bad byte sequence is skipped one byte at a time, so the byte after a bad lead byte
  // is read again as the start of the next character.
  return Convert("UTF-8", "CP936", cp936, [](const char*, size_t, size_t) -> size_t { return 1; });
}

}  // namespace core
