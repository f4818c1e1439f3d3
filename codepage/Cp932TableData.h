#pragma once

#include <cstddef>
#include <cstdint>

// The code page 932 tables as the C library's iconv gives them, written into source when the
// project is built (by soranagi-cp932-tables, from MakeCp932Tables.cpp), so that converting needs
// no iconv at run time, on any target. Every other table of the bridge is derived from these.
namespace cp932::data {

// What a code reads as, where it reads as nothing.
inline constexpr std::uint16_t kNoCodePoint = 0xFFFF;

// The two-byte codes kept: first bytes 0x81 to 0xFC, second bytes 0x40 to 0xFC; code page 932
// has no other. The generator refuses a C library whose iconv reads one outside them.
inline constexpr unsigned kFirstLead = 0x81, kLastLead = 0xFC;
inline constexpr unsigned kFirstTrail = 0x40, kLastTrail = 0xFC;
inline constexpr std::size_t kTrails = kLastTrail - kFirstTrail + 1;
inline constexpr std::size_t kPairs = (kLastLead - kFirstLead + 1) * kTrails;

// The code point that each one-byte code reads as.
extern const std::uint16_t kCodePointOfSingle[0x100];
// The code point that each two-byte code reads as, by PairIndex; none where the first byte is a
// character of its own.
extern const std::uint16_t kCodePointOfPair[kPairs];

inline constexpr std::size_t PairIndex(unsigned first, unsigned second) {
  return (first - kFirstLead) * kTrails + (second - kFirstTrail);
}
// The two bytes, first times 256 plus second, of the code at an index of kCodePointOfPair.
inline constexpr unsigned PairCode(std::size_t index) {
  return static_cast<unsigned>((kFirstLead + index / kTrails) << 8 |
                               (kFirstTrail + index % kTrails));
}

// A code point whose code is not the one that FirstCodesOfReadings gives it: Microsoft's
// mapping writes some characters that have two codes with the later one (the IBM extensions);
// iconv writes a few characters that no code reads as (¢ as ￠'s code), and some only in another
// width than code page 932 gives them (¥ as \), which are not taken (kNoCode).
struct CodeOverride {
  std::uint16_t codePoint;
  std::uint16_t code;
};
extern const CodeOverride kCodeOverrides[];
extern const std::size_t kCodeOverrideCount;

// The first code that reads as each code point, one-byte codes first, then two-byte ones in
// order, into `codes` (0x10000 entries, kNoCodePoint, which is also kNoCode, elsewhere): what
// iconv writes for nearly every character.
inline void FirstCodesOfReadings(const std::uint16_t* singles, const std::uint16_t* pairs,
                                 std::uint16_t* codes) {
  for (std::size_t c = 0; c < 0x10000; ++c) codes[c] = kNoCodePoint;
  const auto give = [codes](std::uint16_t codePoint, unsigned code) {
    if (codePoint != kNoCodePoint && codes[codePoint] == kNoCodePoint)
      codes[codePoint] = static_cast<std::uint16_t>(code);
  };
  for (unsigned b = 0; b < 0x100; ++b) give(singles[b], b);
  for (std::size_t i = 0; i < kPairs; ++i) give(pairs[i], PairCode(i));
}

}  // namespace cp932::data
