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

const std::array<std::uint16_t, 0x10000>& CodesOfCodePoints() {
  static const auto codes = [] {
    std::array<std::uint16_t, 0x10000> built;
    built.fill(kNoCode);
    Iconv converter("CP932", Utf32Name());
    std::string bytes;
    for (char32_t c = 0; c < built.size(); ++c) {
      if (!ConvertWhole(converter, {reinterpret_cast<const char*>(&c), sizeof c}, bytes) ||
          bytes.size() != Cp932Width(c))
        continue;
      std::uint16_t code = 0;
      for (const char b : bytes)
        code = static_cast<std::uint16_t>(code << 8 | static_cast<unsigned char>(b));
      built[c] = code;
    }
    return built;
  }();
  return codes;
}

const Cp932ToUtf8Tables& Utf8OfCodes() {
  static const auto tables = [] {
    Cp932ToUtf8Tables built{};
    Iconv converter("UTF-8", "CP932");
    std::string utf8;
    for (unsigned first = 0; first < 0x100; ++first) {
      const char lead = static_cast<char>(first);
      if (ConvertWhole(converter, {&lead, 1}, utf8)) {
        built.single[first] = AsUtf8Text(utf8);
        continue;
      }
      // Not a character on its own: perhaps the first byte of two.
      for (unsigned second = 0; second < 0x100; ++second) {
        const char pair[2] = {lead, static_cast<char>(second)};
        if (ConvertWhole(converter, {pair, 2}, utf8))
          built.pair[first << 8 | second] = AsUtf8Text(utf8);
      }
    }
    return built;
  }();
  return tables;
}

}  // namespace cp932
