// Reading any bytes as Japanese text: the pieces of the reading lie end to end over all of it, each
// names a piece of the text in order, none empty and none overlapping the one before; nothing of
// the text is lost but the white space between words; line breaks stay as they are, one for one;
// and a text with nothing to read (ASCII letters and digits) is its own reading.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "fuzz/Check.h"
#include "reading/Reading.h"

namespace {

// What MeCab's dictionary takes for white space between words: space, tab, vertical tab, the
// ideographic space, and (by a quirk of its character table) Ð.
bool IsWhiteSpace(std::string_view bytes) {
  constexpr std::string_view kSpaces[] = {" ", "\t", "\v", "\u3000", "\u00D0"};
  while (!bytes.empty()) {
    const auto space = std::find_if(std::begin(kSpaces), std::end(kSpaces),
                                    [&](std::string_view s) { return bytes.starts_with(s); });
    if (space == std::end(kSpaces)) return false;
    bytes.remove_prefix(space->size());
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const OpenedReader opened = OpenReader();
  FUZZ_CHECK(opened.reader != nullptr);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Reading reading = opened.reader->Read(text);

  std::size_t readingEnd = 0;
  std::size_t sourceEnd = 0;
  for (const Reading::Piece& piece : reading.pieces) {
    FUZZ_CHECK(piece.readingBegin == readingEnd);
    FUZZ_CHECK(piece.readingEnd > piece.readingBegin);
    FUZZ_CHECK(piece.sourceBegin >= sourceEnd);
    FUZZ_CHECK(IsWhiteSpace(text.substr(sourceEnd, piece.sourceBegin - sourceEnd)));
    FUZZ_CHECK(piece.sourceEnd > piece.sourceBegin && piece.sourceEnd <= text.size());
    readingEnd = piece.readingEnd;
    sourceEnd = piece.sourceEnd;
  }
  FUZZ_CHECK(readingEnd == reading.text.size());
  FUZZ_CHECK(IsWhiteSpace(text.substr(sourceEnd)));

  const auto count = [](std::string_view bytes, char c) {
    return std::count(bytes.begin(), bytes.end(), c);
  };
  FUZZ_CHECK(count(reading.text, '\n') == count(text, '\n'));
  FUZZ_CHECK(count(reading.text, '\r') == count(text, '\r'));
  if (std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
      }))
    FUZZ_CHECK(reading.text == text);
  return 0;
}
