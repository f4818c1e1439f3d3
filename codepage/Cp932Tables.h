#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Code page 932 as the C library's iconv converts it (Microsoft's mapping, windows-31j), turned
// into tables once, at first use, so that text is converted by lookups and not by a call of the
// converter for every character.
namespace cp932 {

// The code page 932 code of every code point of the Basic Multilingual Plane: below 0x100 a
// one-byte character, else the two bytes of a two-byte one; kNoCode where iconv writes nothing,
// or writes a look-alike in another width than code page 932 gives the character (¥ as \).
inline constexpr std::uint16_t kNoCode = 0xFFFF;
const std::array<std::uint16_t, 0x10000>& CodesOfCodePoints();

// The UTF-8 of a code page 932 character, padded, so that it can be copied as four bytes.
struct Utf8Text {
  char bytes[4];
  unsigned char size;  // 0: no character
};

// The UTF-8 of every one-byte character, indexed by the byte, and of every two-byte character,
// indexed by its first byte times 256 plus its second.
struct Cp932ToUtf8Tables {
  std::array<Utf8Text, 0x100> single;
  std::array<Utf8Text, 0x10000> pair;
};
const Cp932ToUtf8Tables& Utf8OfCodes();

}  // namespace cp932
