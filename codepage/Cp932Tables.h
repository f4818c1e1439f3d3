#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

// Code page 932 as the C library's iconv converts it (Microsoft's mapping, windows-31j), turned
// into tables, so that text is converted by lookups and not by a call of the converter for every
// character. A table is filled a page of 256 codes at a time, the first time a code of that page
// is looked up: text uses few pages (ASCII, kana, the chant's kanji), and a program that converts
// a line should not wait for the converter to go through every code there is.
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

// A table of 256 pages of 256 entries, each page filled by Fill(page, entries) at first use.
template <class Entry, class Fill>
class PagedTable {
 public:
  const Entry& operator[](std::size_t index) {
    const std::size_t page = index >> 8;
    if (!filled_[page].load(std::memory_order_acquire)) FillPage(page);
    return entries_[index];
  }

 private:
  void FillPage(std::size_t page) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (filled_[page].load(std::memory_order_relaxed)) return;
    Fill()(page, &entries_[page << 8]);
    filled_[page].store(true, std::memory_order_release);
  }

  std::array<Entry, 0x10000> entries_{};
  std::array<std::atomic<bool>, 0x100> filled_{};
  std::mutex mutex_;
};

struct FillCodes {
  void operator()(std::size_t page, std::uint16_t* codes) const;
};
struct FillPairs {  // the page of a first byte: the two-byte characters it starts, if any
  void operator()(std::size_t first, Utf8Text* texts) const;
};

using Codes = PagedTable<std::uint16_t, FillCodes>;
using Singles = std::array<Utf8Text, 0x100>;
// Indexed by the first byte times 256 plus the second.
using Pairs = PagedTable<Utf8Text, FillPairs>;

Codes& CodesOfCodePoints();
const Singles& Utf8OfSingles();  // every one-byte character, filled at once
Pairs& Utf8OfPairs();

// The code of a code point, beyond the Basic Multilingual Plane too (none there). The tables are
// given, so that a loop takes them once.
inline std::uint16_t CodeOf(Codes& codes, char32_t c) {
  return c < 0x10000 ? codes[c] : kNoCode;
}

}  // namespace cp932
