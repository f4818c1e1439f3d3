#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Code page 932 as the C library's iconv converts it (Microsoft's mapping, windows-31j), as tables
// made from the ones the build wrote (Cp932TableData.h), so that text is converted by lookups,
// with no converter at run time. Each table is made the first time it is asked for.
namespace cp932 {

// The code page 932 code of every code point of the Basic Multilingual Plane: below 0x100 a
// one-byte character, else the two bytes of a two-byte one; kNoCode where iconv writes nothing,
// or writes a look-alike in another width than code page 932 gives the character (¥ as \).
inline constexpr std::uint16_t kNoCode = 0xFFFF;

// The UTF-8 of a code page 932 character, padded, so that it can be copied as four bytes.
struct Utf8Text {
  char bytes[4];
  unsigned char size;  // 0: no character
};

// A table of 0x10000 entries, made once by `make(entries)` and only read after.
template <class Entry>
class Table {
 public:
  template <class Make>
  explicit Table(Make make) {
    make(entries_.data());
  }
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  const Entry& operator[](std::size_t index) const { return entries_[index]; }

 private:
  std::array<Entry, 0x10000> entries_{};
};

using Codes = Table<std::uint16_t>;
using Singles = std::array<Utf8Text, 0x100>;
// Indexed by the first byte times 256 plus the second; none where the first byte is a character
// of its own.
using Pairs = Table<Utf8Text>;

Codes& CodesOfCodePoints();
const Singles& Utf8OfSingles();
Pairs& Utf8OfPairs();

// The code of a code point, beyond the Basic Multilingual Plane too (none there). The tables are
// given, so that a loop takes them once.
inline std::uint16_t CodeOf(const Codes& codes, char32_t c) {
  return c < 0x10000 ? codes[c] : kNoCode;
}

}  // namespace cp932
