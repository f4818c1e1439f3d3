#pragma once

#include <cstddef>
#include <string_view>

namespace cp932 {

// The room that the UTF-8 of `size` bytes of code page 932 may need: three bytes for each (a
// one-byte katakana, or U+FFFD for a stray byte), and one more, as every character is copied as
// four bytes.
constexpr std::size_t TranscodedRoom(std::size_t size) {
  return 3 * size + 1;
}

struct Transcoded {
  std::size_t read;     // bytes of code page 932
  std::size_t written;  // bytes of UTF-8
};

// The character at the start of code page 932 text: a valid two-byte character is two bytes long;
// anything else, valid or not, one.
struct Cp932Character {
  std::size_t length;
  bool valid;
};
Cp932Character ReadCp932(std::string_view cp932);

// Writes the UTF-8 of code page 932 bytes at `out`, U+FFFD for every byte that does not start a
// valid character. When `more` bytes follow, a last byte that is not a character on its own is
// left unread, as it may be the first byte of a two-byte character.
Transcoded TranscodeToUtf8(std::string_view cp932, char* out, bool more);

// Writes the UTF-16 of code page 932 bytes at `out`, U+FFFD for every byte that does not start a
// valid character, and returns how many units: never more than the bytes, as every character of
// code page 932 is one unit.
std::size_t TranscodeToUtf16(std::string_view cp932, char16_t* out);

}  // namespace cp932
