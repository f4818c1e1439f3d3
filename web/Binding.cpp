// The engine as the page and the npm package call it from JavaScript: a text in UTF-8, converted
// line by line as the converter's line mode converts, and handed back as UTF-8 output and the
// ranges of the caller's string (UTF-16 indices) that could not be converted.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cipher/ConversionCommand.h"
#include "codepage/Cp932.h"
#include "codepage/Utf8.h"
#include "codepage/Utf8Sink.h"

namespace {

// A range of the caller's text, in bytes of its UTF-8.
struct Range {
  std::size_t begin;
  std::size_t end;
};

// A piece of the engine's input that it skipped.
struct Piece {
  std::size_t offset;
  std::size_t length;
};

// The engine's bytes of one line of the caller's UTF-8 and, for any range of them, the characters
// of the line they came from: whole characters, a kana with the sound mark composed into it.
class LineText {
 public:
  explicit LineText(std::string_view utf8) : size_(utf8.size()) {
    cp932::AppendFromUtf8(utf8, bytes_, origins_);
  }

  const std::string& bytes() const { return bytes_; }

  Range Origin(std::size_t offset, std::size_t length) const {
    // Up to where the next character that gave bytes of its own begins.
    std::size_t next = offset + length;
    while (next < origins_.size() && origins_[next] == origins_[offset + length - 1]) ++next;
    return {origins_[offset], next < origins_.size() ? origins_[next] : size_};
  }

 private:
  std::size_t size_;
  std::string bytes_;
  std::vector<std::size_t> origins_;
};

// The output, appended to a string, and the pieces of the line's engine bytes that were skipped.
class LineOutput : public StringSink {
 public:
  LineOutput(std::string& output, std::vector<Piece>& skipped)
      : StringSink(output), skipped_(skipped) {}

  void Skip(std::size_t offset, std::size_t length) override {
    skipped_.push_back({offset, length});
  }

 private:
  std::vector<Piece>& skipped_;
};

// UTF-16 indices of UTF-8 offsets that only grow: the places of failures, in order.
class Utf16Places {
 public:
  explicit Utf16Places(std::string_view utf8) : utf8_(utf8) {}

  std::uint32_t At(std::size_t offset) {
    while (byte_ < offset) {
      const cp932::Utf8Character c = cp932::ReadUtf8(utf8_.substr(byte_));
      byte_ += c.length;
      unit_ += c.valid && c.codePoint >= 0x10000 ? 2 : 1;
    }
    return unit_;
  }

 private:
  std::string_view utf8_;
  std::size_t byte_ = 0;
  std::uint32_t unit_ = 0;
};

struct Conversion {
  std::string input;                  // lent to the caller to write its UTF-8 into
  std::string output;                 // UTF-8
  std::vector<std::uint32_t> failed;  // the start and end of each failed range, in UTF-16
};
Conversion conversion;

// Converts the lines of `text`, each without its LF or CR LF, and ends each output line as its
// input line ended; a CR not before a LF is part of its line.
void ConvertLines(int cipherKind, int direction, std::string_view text) {
  conversion.output.clear();
  conversion.failed.clear();
  Utf16Places places(text);
  std::vector<Piece> skipped;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    if (end > start && end < text.size() && text[end - 1] == '\r') --end;
    const LineText line(text.substr(start, end - start));
    skipped.clear();
    {
      LineOutput output(conversion.output, skipped);
      cp932::Utf8Sink utf8(output);
      ExecuteConversion(cipherKind, direction, line.bytes(), utf8);
      utf8.Finish();
    }
    for (const Piece& piece : skipped) {
      const Range origin = line.Origin(piece.offset, piece.length);
      const std::uint32_t begin = places.At(start + origin.begin);
      const std::uint32_t finish = places.At(start + origin.end);
      // Pieces that touch are one range.
      if (!conversion.failed.empty() && conversion.failed.back() >= begin)
        conversion.failed.back() = std::max(conversion.failed.back(), finish);
      else
        conversion.failed.insert(conversion.failed.end(), {begin, finish});
    }
    conversion.output.append(text.substr(end, next - end));
    start = next;
  }
}

}  // namespace

extern "C" {

// Room for `size` bytes of UTF-8 for the caller to write its text into.
EMSCRIPTEN_KEEPALIVE char* soranagi_input(std::size_t size) {
  conversion.input.resize(size);
  return conversion.input.data();
}

// Converts the first `size` bytes of the input: the output and the failed ranges, which are empty
// when everything could be converted, are then read with the functions below.
EMSCRIPTEN_KEEPALIVE void soranagi_convert(int cipherKind, int direction, std::size_t size) {
  ConvertLines(cipherKind, direction, std::string_view(conversion.input).substr(0, size));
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
