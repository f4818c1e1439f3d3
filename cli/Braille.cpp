#include "cli/Braille.h"

#include <cstddef>

#include "codepage/Utf8.h"
#include "text/cls_CommonString.h"

namespace braille {
namespace {

constexpr char32_t kBlankPattern = 0x2800;
constexpr char32_t kLastPattern = 0x283F;  // all six dots

// Holds no dot, which no kana has.
constexpr unsigned char kUnreadableCell = 0x00;

}  // namespace

void PatternWriter::Cells(std::span<const unsigned char> cells) {
  for (const unsigned char cell : cells) {
    // The UTF-8 of U+2800 + cell, for a cell of six dots: E2 A0 80+cell.
    char* const out = sink_.Reserve(3);
    out[0] = '\xE2';
    out[1] = '\xA0';
    out[2] = static_cast<char>(0x80 | (cell & 0x3F));
    sink_.Advance(3);
  }
}

bool ReadPatterns(std::string_view brailleText, NisendokaCellDecoder& decoder) {
  for (std::size_t pos = 0; pos < brailleText.size();) {
    const cp932::Utf8Character c = cp932::ReadUtf8(brailleText.substr(pos));
    const bool separates =
        c.valid &&
        (c.codePoint == kBlankPattern ||
         (c.codePoint < 0x80 && cls_CommonString::IsWhiteSpace(static_cast<char>(c.codePoint))));
    if (!separates) {
      const bool pattern = c.valid && c.codePoint > kBlankPattern && c.codePoint <= kLastPattern;
      decoder.Cell(
          pattern ? static_cast<unsigned char>(c.codePoint - kBlankPattern) : kUnreadableCell, pos,
          c.length);
    }
    pos += c.length;
  }
  return decoder.Finish();
}

}  // namespace braille
