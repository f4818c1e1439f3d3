#pragma once

#include <cstddef>
#include <cstdint>

#include "codepage/Cp932Tables.h"

// How the bridge writes one code point in code page 932, and when a combining sound mark joins
// the kana before it: the rules that the conversion and the way back to the user's text share.
namespace cp932 {

inline constexpr char32_t kGeta = U'〓';  // what stands for anything that cannot be converted
inline constexpr char32_t kVoicedMark = 0x3099;      // combining ゛
inline constexpr char32_t kSemiVoicedMark = 0x309A;  // combining ゜

inline bool IsSoundMark(char32_t c) {
  return c == kVoicedMark || c == kSemiVoicedMark;
}

// The kana with the combining mark, or 0 where the two do not compose.
char32_t Composed(char32_t kana, char32_t mark);

// The code that the bridge writes for a code point: its own, or 〓's where code page 932 lacks it.
inline std::uint16_t BridgeCode(Codes& codes, char32_t c) {
  const std::uint16_t code = CodeOf(codes, c);
  return code != kNoCode ? code : CodeOf(codes, kGeta);
}

// How many bytes the bridge writes for a code point: 1 or 2.
inline std::size_t BridgeLength(Codes& codes, char32_t c) {
  return BridgeCode(codes, c) < 0x100 ? 1 : 2;
}

// Writes the bridge's bytes of a code point at `out` and returns how many.
inline std::size_t WriteBridgeCode(Codes& codes, char32_t c, char* out) {
  const std::uint16_t code = BridgeCode(codes, c);
  if (code < 0x100) {
    out[0] = static_cast<char>(code);
    return 1;
  }
  out[0] = static_cast<char>(code >> 8);
  out[1] = static_cast<char>(code & 0xFF);
  return 2;
}

}  // namespace cp932
