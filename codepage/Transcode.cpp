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

}  // namespace cp932
