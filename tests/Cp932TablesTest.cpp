// The tables that the build wrote, against the C library's iconv itself: every code point, every
// one-byte code and every two-byte code.
#include "codepage/Cp932Tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "codepage/Iconv.h"

namespace {

// What iconv makes of the whole input in one go, or nothing.
bool Convert(cp932::Iconv& converter, std::string_view input, std::string& output) {
  output.clear();
  converter.Reset();
  return converter.Append(input, output) == input.size();
}

std::string Utf8Of(const cp932::Utf8Text& text) {
  return {text.bytes, text.size};
}

// Writing takes what iconv writes, in the width that code page 932 gives the character: one byte
// for ASCII and the half-width katakana, two for every other; a look-alike in the other width (¥
// as \, ‾ as ~) is not taken.
TEST(Cp932TablesTest, WriteEveryCodePointAsIconvDoes) {
  cp932::Iconv converter("CP932", cp932::Utf32Name());
  const cp932::Codes& codes = cp932::CodesOfCodePoints();
  std::string bytes;
  int written = 0, differences = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    std::uint16_t expected = cp932::kNoCode;
    const bool oneByte = c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F);
    if (Convert(converter, {reinterpret_cast<const char*>(&c), sizeof c}, bytes) &&
        bytes.size() == (oneByte ? 1u : 2u)) {
      expected = static_cast<std::uint8_t>(bytes[0]);
      if (!oneByte)
        expected = static_cast<std::uint16_t>(expected << 8 | static_cast<std::uint8_t>(bytes[1]));
      ++written;
    }
    const std::uint16_t actual = cp932::CodeOf(codes, c);
    if (actual != expected && ++differences <= 10)
      ADD_FAILURE() << std::hex << "U+" << static_cast<std::uint32_t>(c) << ": " << actual
                    << ", iconv " << expected;
  }
  EXPECT_EQ(differences, 0);
  EXPECT_GT(written, 7000);
  EXPECT_EQ(cp932::CodeOf(codes, U'¥'), cp932::kNoCode);
  EXPECT_EQ(cp932::CodeOf(codes, U'‾'), cp932::kNoCode);
  EXPECT_EQ(cp932::CodeOf(codes, U'纊'), 0xFA5C);  // Microsoft's choice of its two codes
}

// Reading takes what iconv reads: a one-byte code as one character, and every two bytes that
// iconv reads as one character, unless the first is a character of its own.
TEST(Cp932TablesTest, ReadEveryCodeAsIconvDoes) {
  cp932::Iconv converter("UTF-8", "CP932");
  const cp932::Singles& singles = cp932::Utf8OfSingles();
  const cp932::Pairs& pairs = cp932::Utf8OfPairs();
  std::string utf8;
  for (unsigned b = 0; b < 0x100; ++b) {
    const char byte = static_cast<char>(b);
    const std::string expected = Convert(converter, {&byte, 1}, utf8) ? utf8 : "";
    EXPECT_EQ(Utf8Of(singles[b]), expected) << std::hex << b;
  }
  int read = 0, differences = 0;
  for (unsigned first = 0; first < 0x100; ++first) {
    for (unsigned second = 0; second < 0x100; ++second) {
      const char pair[2] = {static_cast<char>(first), static_cast<char>(second)};
      std::string expected;
      if (singles[first].size == 0 && Convert(converter, {pair, 2}, utf8)) expected = utf8;
      read += !expected.empty();
      if (Utf8Of(pairs[first << 8 | second]) != expected && ++differences <= 10)
        ADD_FAILURE() << std::hex << first << ' ' << second << ": "
                      << testing::PrintToString(Utf8Of(pairs[first << 8 | second])) << ", iconv "
                      << testing::PrintToString(expected);
    }
  }
  EXPECT_EQ(differences, 0);
  EXPECT_GT(read, 7000);
}

}  // namespace
