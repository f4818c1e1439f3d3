/*
 * Spells MeCab's readings as braille transcription writes them and builds readings for unknown
 * words from KANJIDIC's first on readings.
 */
#include "reading/WordReading.h"

#include <optional>
#include <vector>

#include "reading/Alignment.h"
#include "reading/Kana.h"

namespace {

bool EndsOnOOrU(char32_t katakana) {
  const char vowel = kana::VowelOf(katakana);
  return vowel == 'o' || vowel == 'u';
}

}  // namespace

std::u32string BrailleReading(const Word& word, const KanjiReadings& kanji) {
  std::u32string braille = word.reading;
  const std::optional<std::vector<bool>> onContinuations =
      OnReadingContinuations(word.surface, word.reading, kanji);
  // The pronunciation is written kana for kana against the reading, so that it speaks of each.
  const bool said = word.pronunciation.size() == word.reading.size();
  for (std::size_t i = 0; i < braille.size(); ++i) {
    const char32_t sound = said ? word.pronunciation[i] : braille[i];
    switch (braille[i]) {
      case U'ウ':
        // ガッコウ said ガッコー: at i=3 the ウ follows コ, which ends on o, and the sound is ー, so it
        // becomes ー.
        if (i > 0 && EndsOnOOrU(braille[i - 1]) &&
            ((onContinuations && (*onContinuations)[i]) || sound == U'ー'))
          braille[i] = U'ー';
        break;
      case U'ハ':
        if (sound == U'ワ') braille[i] = U'ワ';
        break;
      case U'ヘ':
        if (sound == U'エ') braille[i] = U'エ';
        break;
      default: break;
    }
  }
  return braille;
}

bool LengthensVowelBefore(const Word& word, char32_t before) {
  return word.auxiliaryU && kana::VowelOf(before) == 'o';
}

std::u32string UnknownWordReading(std::u32string_view surface, const KanjiReadings& kanji) {
  std::u32string reading;
  for (const char32_t c : surface) {
    if (kana::IsHiragana(c) || kana::IsKatakana(c)) {
      reading += kana::ToKatakana(c);
      continue;
    }
    const KanjiReadings::Readings* readings = kanji.Find(c);
    // One kanji with no on reading empties the whole result, leaving the word as written.
    if (readings == nullptr || readings->firstOn.empty()) return {};
    reading += readings->firstOn;
  }
  // With no pronunciation, only on-reading continuations turn ウ into ー.
  return BrailleReading({std::u32string(surface), reading, {}}, kanji);
}
