// The engine as the page and the npm package call it from JavaScript: the caller's string as it
// is (UTF-16), converted line by line, and handed back as UTF-8 output and the ranges of the
// caller's string (UTF-16 indices) that could not be converted.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cipher/ConversionCommand.h"
#include "codepage/SkippedPieces.h"
#include "codepage/UserText.h"
#include "codepage/Utf8Sink.h"

namespace {

struct Conversion {
  std::u16string input;               // lent to the caller to write its string into
  std::string output;                 // UTF-8
  std::vector<std::uint32_t> failed;  // the start and end of each failed range, in UTF-16
};
Conversion conversion;

// Where the line that starts at `start` ends, and where the next one starts: a line ends at LF,
// CR LF or CR, which stay out of it.
struct LineEnd {
  std::size_t end;
  std::size_t next;
};
LineEnd EndOfLine(std::u16string_view text, std::size_t start) {
  const std::size_t end = std::min(text.find_first_of(u"\r\n", start), text.size());
  if (end == text.size()) return {end, end};
  return {end, text.substr(end, 2) == u"\r\n" ? end + 2 : end + 1};
}

// Converts every line of `text` on its own, and ends each output line with its input line's break.
void ConvertLines(int cipherKind, int direction, std::u16string_view text) {
  conversion.output.clear();
  conversion.failed.clear();
  cp932::UserText line;
  for (std::size_t start = 0; start < text.size();) {
    const LineEnd lineEnd = EndOfLine(text, start);
    line.AssignUtf16(text.substr(start, lineEnd.end - start));
    {
      cp932::OutputAndSkippedPieces output(conversion.output);
      cp932::Utf8Sink utf8(output);
      ExecuteConversion(cipherKind, direction, line.Engine(), utf8);
      utf8.Finish();
      // A line break fails in no line, so the ranges of two lines never touch.
      for (const cp932::UserRange& range : cp932::UserRangesOf(line, output.skipped()))
        conversion.failed.insert(conversion.failed.end(),
                                 {static_cast<std::uint32_t>(start + range.begin),
                                  static_cast<std::uint32_t>(start + range.end)});
    }
    for (std::size_t i = lineEnd.end; i < lineEnd.next; ++i)
      conversion.output += static_cast<char>(text[i]);  // CR or LF
    start = lineEnd.next;
  }
}

}  // namespace

extern "C" {

// Room for a string of `length` UTF-16 units, for the caller to write it into.
EMSCRIPTEN_KEEPALIVE char16_t* soranagi_input(std::size_t length) {
  conversion.input.resize(length);
  return conversion.input.data();
}

// Converts the input: the output and the failed ranges, which are empty when everything could be
// converted, are then read with the functions below.
EMSCRIPTEN_KEEPALIVE void soranagi_convert(int cipherKind, int direction) {
  ConvertLines(cipherKind, direction, conversion.input);
}

EMSCRIPTEN_KEEPALIVE const char* soranagi_output() {
  return conversion.output.data();
}
EMSCRIPTEN_KEEPALIVE std::size_t soranagi_output_size() {
  return conversion.output.size();
}
EMSCRIPTEN_KEEPALIVE const std::uint32_t* soranagi_failed() {
  return conversion.failed.data();
}
EMSCRIPTEN_KEEPALIVE std::size_t soranagi_failed_count() {
  return conversion.failed.size() / 2;
}

}  // extern "C"
