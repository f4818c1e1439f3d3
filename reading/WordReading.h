#pragma once

#include <string>
#include <string_view>

#include "reading/KanjiReadings.h"

// One word as MeCab's dictionary knows it.
struct Word {
  std::u32string surface;
  std::u32string reading;        // katakana, as spelled: ガッコウ, オオキイ, ハ
  std::u32string pronunciation;  // katakana, as said: ガッコー, オーキイ, ワ; may be empty
  bool auxiliaryU = false;       // the volitional auxiliary う (行こう, 会おう)
};

// The word as braille transcription writes it. A ウ that lengthens the O or U before it becomes
// ー within an on reading of one kanji, and wherever the pronunciation says the two are one long
// vowel (今日 キョウ, the う of native words written by their sound); a ウ after the last kana of a
// verb or adjective stays, as the pronunciation keeps it (思う). The particles は and へ are
// written as said, ワ and エ. オオ, エイ and everything else stay as spelled.
std::u32string BrailleReading(const Word& word, const KanjiReadings& kanji);

// The volitional う after a kana that ends on O is a long vowel: 行こう イコー.
bool LengthensVowelBefore(const Word& word, char32_t before);

// A word that MeCab does not know, read kanji by kanji by the first on reading of each, or
// nothing if a character is neither kana nor a known kanji.
std::u32string UnknownWordReading(std::u32string_view surface, const KanjiReadings& kanji);
