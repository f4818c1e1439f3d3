#include "tests/GeneratedText.h"

#include <iterator>

namespace generated {
namespace {

constexpr char Byte(std::uint32_t b) {
  return static_cast<char>(b & 0xFF);
}

// A character in [first, last].
char32_t InRange(std::uint32_t value, char32_t first, char32_t last) {
  return first + value % (last - first + 1);
}

// The same value written in `size` bytes, more than it needs: an overlong form.
std::string Overlong(char32_t c, std::size_t size) {
  static constexpr unsigned char kLead[] = {0, 0, 0xC0, 0xE0, 0xF0};
  std::string bytes(size, '\0');
  for (std::size_t i = size - 1; i > 0; --i, c >>= 6) bytes[i] = Byte(0x80 | (c & 0x3F));
  bytes[0] = Byte(kLead[size] | c);
  return bytes;
}

// Characters that code page 932 lacks but iconv may write as a look-alike, and their neighbours:
// ¥ ‾ ¢ £ ¬ — ‖ − 〜 ～ ∥ ￢ ￠ ￡.
constexpr char32_t kLookAlikes[] = {0xA5,   0x203E, 0xA2,   0xA3,   0xAC,   0x2014, 0x2016,
                                    0x2212, 0x301C, 0xFF5E, 0x2225, 0xFFE2, 0xFFE0, 0xFFE1};

}  // namespace

std::string Utf8Pattern(char32_t c) {
  if (c < 0x80) return std::string(1, Byte(c));
  if (c < 0x800) return Overlong(c, 2);
  if (c < 0x10000) return Overlong(c, 3);
  return Overlong(c, 4);
}

std::string Utf8Piece(std::uint8_t kind, std::uint32_t value) {
  switch (kind % 14) {
    case 0: return Utf8Pattern(InRange(value, 0x00, 0x7F));
    case 1: return Utf8Pattern(InRange(value, 0xFF61, 0xFF9F));  // half-width katakana
    case 2: return Utf8Pattern(InRange(value, 0x3041, 0x30FF));  // hiragana, katakana
    case 3: return Utf8Pattern(InRange(value, 0x3099, 0x309A));  // combining ゛ ゜
    case 4: return Utf8Pattern(InRange(value, 0x4E00, 0x9FFF));  // kanji
    case 5: {
      const char32_t c = InRange(value, 0x80, 0xFFFF - 0x800);  // the BMP without surrogates
      return Utf8Pattern(c < 0xD800 ? c : c + 0x800);
    }
    case 6: return Utf8Pattern(InRange(value, 0x10000, 0x10FFFF));
    case 7: return Utf8Pattern(kLookAlikes[value % std::size(kLookAlikes)]);
    case 8: return Utf8Pattern(InRange(value, 0xD800, 0xDFFF));      // a surrogate
    case 9: return Utf8Pattern(InRange(value, 0x110000, 0x1FFFFF));  // beyond Unicode
    case 10: {  // a character in a longer form than it needs
      const std::size_t size = 2 + value % 3;
      const char32_t limit = size == 2 ? 0x80 : size == 3 ? 0x800 : 0x10000;
      return Overlong((value >> 2) % limit, size);
    }
    case 11: {  // a character of two to four bytes cut short
      const std::string whole = Utf8Pattern(InRange(value, 0x80, 0x10FFFF));
      return whole.substr(0, 1 + (value >> 21) % (whole.size() - 1));
    }
    case 12: return std::string(1, Byte(0x80 + value % 0x80));    // a stray byte
    default: return Utf8Pattern(InRange(value, 0x2000, 0x33FF));  // symbols, NEC and IBM rows
  }
}

std::string Cp932Piece(std::uint8_t kind, std::uint32_t value) {
  const char lead =
      Byte(value % 2 ? InRange(value >> 1, 0x81, 0x9F) : InRange(value >> 1, 0xE0, 0xFC));
  switch (kind % 6) {
    case 0: return std::string(1, Byte(InRange(value, 0x00, 0x7F)));
    case 1: return std::string(1, Byte(InRange(value, 0xA1, 0xDF)));  // half-width katakana
    case 2: return {lead, Byte(InRange(value >> 8, 0x40, 0xFC))};
    case 3: {  // a byte that starts no character
      constexpr unsigned char kNone[] = {0x80, 0xA0, 0xFD, 0xFE, 0xFF};
      return std::string(1, Byte(kNone[value % std::size(kNone)]));
    }
    case 4: {  // a trail byte out of range
      constexpr unsigned char kBadTrail[] = {0x00, 0x0A, 0x20, 0x3F, 0x7F, 0xFD, 0xFF};
      return {lead, Byte(kBadTrail[(value >> 8) % std::size(kBadTrail)])};
    }
    default: return std::string(1, lead);
  }
}

}  // namespace generated
