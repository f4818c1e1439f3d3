#include "codepage/Transcode.h"

#include <cstring>

#include "codepage/Cp932Tables.h"

namespace cp932 {

Cp932Character ReadCp932(std::string_view cp932) {
  const auto first = static_cast<unsigned char>(cp932[0]);
  if (Utf8OfSingle(first).size != 0) return {1, true};
  if (cp932.size() > 1 && Utf8OfPair(first, static_cast<unsigned char>(cp932[1])).size != 0)
    return {2, true};
  return {1, false};
}

Transcoded TranscodeToUtf8(std::string_view cp932, char* out, bool more) {
  static constexpr Utf8Text kReplacement{{'\xEF', '\xBF', '\xBD'}, 3};  // U+FFFD
  const auto byte = [&cp932](std::size_t i) { return static_cast<unsigned char>(cp932[i]); };
  const std::array<Utf8Text, 0x100>& singles = Utf8OfSingles();
  PagedTable<Utf8Text, FillPairs>& pairs = Utf8OfPairs();
  std::size_t read = 0, written = 0;
  while (read < cp932.size()) {
    const Utf8Text* text = &singles[byte(read)];
    std::size_t length = 1;
    if (text->size == 0) {
      if (read + 1 < cp932.size()) {
        const Utf8Text& pair = pairs[std::size_t{byte(read)} << 8 | byte(read + 1)];
        text = pair.size != 0 ? &pair : &kReplacement;
        length = pair.size != 0 ? 2 : 1;
      } else if (more) {
        break;
      } else {
        text = &kReplacement;
      }
    }
    std::memcpy(out + written, text->bytes, sizeof text->bytes);
    written += text->size;
    read += length;
  }
  return {read, written};
}

}  // namespace cp932
