#pragma once

// Facts about single kana that the reading rules need, on code points.
namespace kana {

inline bool IsHiragana(char32_t c) {
  return c >= U'ぁ' && c <= U'ゖ';
}
inline bool IsKatakana(char32_t c) {
  return (c >= U'ァ' && c <= U'ヺ') || c == U'ー';
}

// A kanji of the unified ideographs, or the iteration mark 々.
inline bool IsKanji(char32_t c) {
  return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || c == U'々';
}

// Hiragana as katakana; every other character as it is.
inline char32_t ToKatakana(char32_t c) {
  return IsHiragana(c) ? c + (U'ァ' - U'ぁ') : c;
}

// The vowel that a katakana ends on ('a', 'i', 'u', 'e' or 'o'), or 0 for ン, ッ, ー and others.
char VowelOf(char32_t katakana);

// The voiced form of a katakana (カ ガ, ハ バ, チ ヂ, ツ ヅ), or 0 where it has none; and the
// semi-voiced form of a ハ-row katakana (ハ パ), or 0.
char32_t Voiced(char32_t katakana);
char32_t SemiVoiced(char32_t katakana);

}  // namespace kana
