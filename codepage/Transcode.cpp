#include "codepage/Transcode.h"

#include <cstring>

#include "codepage/Cp932Tables.h"

namespace cp932 {
namespace {

struct Found {
  const Utf8Text* text;  // nullptr where no character starts
  std::size_t length;
};

// The character at `pos`: a one-byte character, else a two-byte one; else none, one byte long.
inline Found CharacterAt(std::string_view cp932, std::size_t pos, const Singles& singles,
                         Pairs& pairs) {
  const auto first = static_cast<unsigned char>(cp932[pos]);
  if (singles[first].size != 0) return {&singles[first], 1};
  if (pos + 1 < cp932.size()) {
    const Utf8Text& pair =
        pairs[std::size_t{first} << 8 | static_cast<unsigned char>(cp932[pos + 1])];
    if (pair.size != 0) return {&pair, 2};
  }
  return {nullptr, 1};
}

// The one UTF-16 unit of a character of code page 932, all of which lie in the Basic Multilingual
// Plane.
inline char16_t Utf16Of(const Utf8Text& text) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text.bytes[i]); };
  switch (text.size) {
    case 1: return byte(0);
    case 2: return static_cast<char16_t>((byte(0) & 0x1Fu) << 6 | (byte(1) & 0x3Fu));
    default:
      return static_cast<char16_t>((byte(0) & 0x0Fu) << 12 | (byte(1) & 0x3Fu) << 6 |
                                   (byte(2) & 0x3Fu));
  }
}

}  // namespace

Cp932Character ReadCp932(std::string_view cp932) {
  const Found found = CharacterAt(cp932, 0, Utf8OfSingles(), Utf8OfPairs());
  return {found.length, found.text != nullptr};
}

Transcoded TranscodeToUtf8(std::string_view cp932, char* out, bool more) {
  static constexpr Utf8Text kReplacement{{'\xEF', '\xBF', '\xBD'}, 3};  // U+FFFD
  const Singles& singles = Utf8OfSingles();
  Pairs& pairs = Utf8OfPairs();
  std::size_t read = 0, written = 0;
  while (read < cp932.size()) {
    Found found = CharacterAt(cp932, read, singles, pairs);
    if (found.text == nullptr) {
      if (more && read + 1 == cp932.size()) break;  // perhaps the first byte of a pair
      found.text = &kReplacement;
    }
    std::memcpy(out + written, found.text->bytes, sizeof found.text->bytes);
    written += found.text->size;
    read += found.length;
  }
  return {read, written};
}

std::size_t TranscodeToUtf16(std::string_view cp932, char16_t* out) {
  const Singles& singles = Utf8OfSingles();
  Pairs& pairs = Utf8OfPairs();
  std::size_t written = 0;
  for (std::size_t read = 0; read < cp932.size();) {
    const Found found = CharacterAt(cp932, read, singles, pairs);
    out[written++] = found.text == nullptr ? u'\uFFFD' : Utf16Of(*found.text);
    read += found.length;
  }
  return written;
}

}  // namespace cp932
