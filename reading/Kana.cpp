#include "reading/Kana.h"

#include <string_view>

namespace kana {

namespace {

// The vowel of every katakana from ァ (U+30A1) to ヺ (U+30FA), in code point order; - for ッ and
// ン.
constexpr std::string_view kVowels =
    "aaiiuueeooaaiiuueeooaaiiuueeooaaii-uueeooaiueoaaaiiiuuueeeoooaiueoaauuooaiueoaaieo-uaeaieo";

}  // namespace

char VowelOf(char32_t katakana) {
  if (katakana < U'ァ' || katakana > U'ヺ') return 0;
  const char vowel = kVowels[katakana - U'ァ'];
  return vowel == '-' ? 0 : vowel;
}

char32_t Voiced(char32_t c) {
  // Within カ to ト, the voiced kana is the next code point after the clear one, but ッ breaks the
  // pattern; ハ to ホ go clear, voiced, semi-voiced; ウ voices to ヴ.
  if ((c >= U'カ' && c <= U'チ') || (c >= U'ツ' && c <= U'ト'))
    return (c - U'カ') % 2 == (c >= U'ツ' ? 1 : 0) ? c + 1 : 0;
  if (c >= U'ハ' && c <= U'ホ') return (c - U'ハ') % 3 == 0 ? c + 1 : 0;
  if (c == U'ウ') return U'ヴ';
  return 0;
}

char32_t SemiVoiced(char32_t c) {
  return c >= U'ハ' && c <= U'ホ' && (c - U'ハ') % 3 == 0 ? c + 2 : 0;
}

}  // namespace kana
