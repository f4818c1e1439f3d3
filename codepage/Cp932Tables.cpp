#include "codepage/Cp932Tables.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "codepage/Iconv.h"

namespace cp932 {
namespace {

// Code page 932 writes these characters in one byte and every other one in two.
std::size_t Cp932Width(char32_t c) {
  return c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F) ? 1 : 2;
}

// What iconv makes of the input when it converts all of it in one go, or nothing.
bool ConvertWhole(Iconv& converter, std::string_view input, std::string& output) {
  output.clear();
  converter.Reset();
  return converter.Append(input, output) == input.size();
}

Utf8Text AsUtf8Text(const std::string& utf8) {
  // Code page 932 has nothing beyond the Basic Multilingual Plane, so three bytes at most.
  if (utf8.size() >= sizeof(Utf8Text::bytes)) throw std::logic_error("iconv: CP932 beyond the BMP");
  Utf8Text text{{}, static_cast<unsigned char>(utf8.size())};
  utf8.copy(text.bytes, sizeof text.bytes);
  return text;
}

}  // namespace

void FillCodes::operator()(std::size_t page, std::uint16_t* codes) const {
  Iconv converter("CP932", Utf32Name());
  std::string bytes;
  for (std::size_t i = 0; i < 0x100; ++i) {
    const char32_t c = static_cast<char32_t>(page << 8 | i);
    codes[i] = kNoCode;
    if (!ConvertWhole(converter, {reinterpret_cast<const char*>(&c), sizeof c}, bytes) ||
        bytes.size() != Cp932Width(c))
      continue;
    std::uint16_t code = 0;
    for (const char b : bytes)
      code = static_cast<std::uint16_t>(code << 8 | static_cast<unsigned char>(b));
    codes[i] = code;
  }
}

void FillPairs::operator()(std::size_t first, Utf8Text* texts) const {
  if (Utf8OfSingles()[first].size != 0) return;  // a character of its own starts no pair
  Iconv converter("UTF-8", "CP932");
  std::string utf8;
  for (std::size_t second = 0; second < 0x100; ++second) {
    const char pair[2] = {static_cast<char>(first), static_cast<char>(second)};
    if (ConvertWhole(converter, {pair, 2}, utf8)) texts[second] = AsUtf8Text(utf8);
  }
}

Codes& CodesOfCodePoints() {
  static Codes codes;
  return codes;
}

const Singles& Utf8OfSingles() {
  static const auto singles = [] {
    Singles built{};
    Iconv converter("UTF-8", "CP932");
    std::string utf8;
    for (std::size_t b = 0; b < built.size(); ++b) {
      const char byte = static_cast<char>(b);
      if (ConvertWhole(converter, {&byte, 1}, utf8)) built[b] = AsUtf8Text(utf8);
    }
    return built;
  }();
  return singles;
}

Pairs& Utf8OfPairs() {
  static Pairs pairs;
  return pairs;
}

}  // namespace cp932
