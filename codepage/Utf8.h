#pragma once

#include <cstddef>
#include <string_view>

namespace cp932 {

// One character read from the start of UTF-8 text: its code point and its length in bytes, or,
// where no valid character starts there (a stray byte, an overlong form, a surrogate, a code point
// beyond U+10FFFF, a sequence cut short), not valid and one byte long.
struct Utf8Character {
  char32_t codePoint;
  std::size_t length;
  bool valid;
};

// The code point of three bytes of UTF-8 that start with E1 to EC, as kana and kanji do, where no
// overlong form or surrogate can start; 0 where the three bytes are not such a character (every
// such code point is at least U+1000).
inline char32_t ReadKanaOrKanji(const unsigned char* bytes) {
  if (bytes[0] - 0xE1u > 0xECu - 0xE1u || (bytes[1] & 0xC0u) != 0x80 || (bytes[2] & 0xC0u) != 0x80)
    return 0;
  return (bytes[0] & 0x0Fu) << 12 | (bytes[1] & 0x3Fu) << 6 | (bytes[2] & 0x3Fu);
}

inline Utf8Character ReadUtf8(std::string_view text) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const auto within = [&](std::size_t i, unsigned lowest, unsigned highest) {
    return i < text.size() && byte(i) >= lowest && byte(i) <= highest;
  };
  constexpr Utf8Character kInvalid{0, 1, false};
  const unsigned lead = byte(0);
  if (lead < 0x80) return {lead, 1, true};
  // First the three bytes of kana and kanji.
  if (text.size() >= 3)
    if (const char32_t c = ReadKanaOrKanji(reinterpret_cast<const unsigned char*>(text.data())))
      return {c, 3, true};
  if (lead < 0xC2) return kInvalid;
  if (lead < 0xE0) {
    if (!within(1, 0x80, 0xBF)) return kInvalid;
    return {(lead & 0x1Fu) << 6 | (byte(1) & 0x3Fu), 2, true};
  }
  if (lead < 0xF0) {
    // E0 starts no overlong form, ED no surrogate.
    if (!within(1, lead == 0xE0 ? 0xA0 : 0x80, lead == 0xED ? 0x9F : 0xBF) ||
        !within(2, 0x80, 0xBF))
      return kInvalid;
    return {(lead & 0x0Fu) << 12 | (byte(1) & 0x3Fu) << 6 | (byte(2) & 0x3Fu), 3, true};
  }
  if (lead < 0xF5) {
    // F0 starts no overlong form, F4 nothing beyond U+10FFFF.
    if (!within(1, lead == 0xF0 ? 0x90 : 0x80, lead == 0xF4 ? 0x8F : 0xBF) ||
        !within(2, 0x80, 0xBF) || !within(3, 0x80, 0xBF))
      return kInvalid;
    return {
        (lead & 0x07u) << 18 | (byte(1) & 0x3Fu) << 12 | (byte(2) & 0x3Fu) << 6 | (byte(3) & 0x3Fu),
        4, true};
  }
  return kInvalid;
}

// Writes the UTF-8 of a code point at `out`, which has room for four bytes, and returns how many
// bytes it wrote: U+FFFD's three where the code point is a surrogate or beyond U+10FFFF.
inline std::size_t WriteUtf8(char32_t c, char* out) {
  const auto put = [out](std::size_t i, unsigned byte) { out[i] = static_cast<char>(byte); };
  if (c < 0x80) {
    put(0, c);
    return 1;
  }
  if (c < 0x800) {
    put(0, 0xC0 | c >> 6);
    put(1, 0x80 | (c & 0x3F));
    return 2;
  }
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
  if (c < 0x10000) {
    put(0, 0xE0 | c >> 12);
    put(1, 0x80 | (c >> 6 & 0x3F));
    put(2, 0x80 | (c & 0x3F));
    return 3;
  }
  put(0, 0xF0 | c >> 18);
  put(1, 0x80 | (c >> 12 & 0x3F));
  put(2, 0x80 | (c >> 6 & 0x3F));
  put(3, 0x80 | (c & 0x3F));
  return 4;
}

}  // namespace cp932
