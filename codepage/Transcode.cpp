#include "codepage/Transcode.h"

#include <cstring>

#include "codepage/Cp932Tables.h"

namespace cp932 {

Cp932Character ReadCp932(std::string_view cp932) {
  const Cp932ToUtf8Tables& tables = Utf8OfCodes();
  const auto first = static_cast<unsigned char>(cp932[0]);
  if (tables.single[first].size != 0) return {1, true};
  if (cp932.size() > 1 && tables.pair[first << 8 | static_cast<unsigned char>(cp932[1])].size != 0)
    return {2, true};
  return {1, false};
}

Transcoded TranscodeToUtf8(std::string_view cp932, char* out, bool more) {
  static constexpr Utf8Text kReplacement{{'\xEF', '\xBF', '\xBD'}, 3};  // U+FFFD
  const Cp932ToUtf8Tables& tables = Utf8OfCodes();
  const auto byte = [&cp932](std::size_t i) { return static_cast<unsigned char>(cp932[i]); };
  std::size_t read = 0, written = 0;
  while (read < cp932.size()) {
    const Utf8Text* text = &tables.single[byte(read)];
    std::size_t length = 1;
    if (text->size == 0) {
      if (read + 1 < cp932.size()) {
        const Utf8Text& pair = tables.pair[byte(read) << 8 | byte(read + 1)];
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
