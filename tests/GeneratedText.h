#pragma once

#include <cstdint>
#include <string>

// Pieces of text for the code page bridge to be measured against its reference: each chosen by a
// kind and a value, so that a random generator and a fuzzer's bytes make them alike.
namespace generated {

// One piece of would-be UTF-8: a character of a range that matters (ASCII, half-width katakana,
// kana, a combining sound mark, kanji, any character of the BMP or above it, a character that
// code page 932 has only as a look-alike), or an ill-formed sequence (a surrogate, an overlong
// form, a value above U+10FFFF, a sequence cut short, a stray byte).
std::string Utf8Piece(std::uint8_t kind, std::uint32_t value);

// One piece of would-be code page 932: a one-byte character, a two-byte character, a byte that
// starts none, a lead byte with a trail byte out of range, or a lead byte alone.
std::string Cp932Piece(std::uint8_t kind, std::uint32_t value);

// Any value below 2^21 in the UTF-8 pattern of its size, unchecked: surrogates and values above
// U+10FFFF come out as the ill-formed sequences they make.
std::string Utf8Pattern(char32_t c);

}  // namespace generated
