#include "reading/NumberWords.h"

#include "reading/Kana.h"

namespace {

// clang-format off
constexpr NumberWord kNumberWords[] = {
    // words    reading        alone
    {U"一人",   U"ヒトリ",     true},
    {U"二人",   U"フタリ",     true},
    {U"二日",   U"フツカ",     true},
    {U"三日",   U"ミッカ",     true},
    {U"四日",   U"ヨッカ",     true},
    {U"五日",   U"イツカ",     true},
    {U"六日",   U"ムイカ",     true},
    {U"七日",   U"ナノカ",     true},
    {U"八日",   U"ヨーカ",     true},
    {U"九日",   U"ココノカ",   true},
    {U"十日",   U"トオカ",     true},
    {U"二十日", U"ハツカ",     true},
    {U"二十歳", U"ハタチ",     true},
    {U"四月",   U"シガツ",     false},
    {U"七月",   U"シチガツ",   false},
    {U"九月",   U"クガツ",     false},
    {U"四時",   U"ヨジ",       false},
    {U"七時",   U"シチジ",     false},
    {U"九時",   U"クジ",       false},
    {U"三百",   U"サンビャク", false},
    {U"六百",   U"ロッピャク", false},
    {U"八百",   U"ハッピャク", false},
    {U"三千",   U"サンゼン",   false},
    {U"八千",   U"ハッセン",   false},
};
// clang-format on

// The numerals whose last kana becomes ッ before a counter, and the rows (by their clear kana) of
// the counters that make it so.
struct Gemination {
  std::u32string_view numeral;
  std::u32string_view before;  // the rows' first kana
};
// clang-format off
constexpr Gemination kGeminations[] = {
    // numeral    before
    {U"イチ",     U"カサタハ"},
    {U"ロク",     U"カハ"},
    {U"ハチ",     U"カサタハ"},
    {U"ジュー",   U"カサタハ"},
};
// clang-format on

// The first kana of the row of a clear (not voiced) katakana: カ for キ, ハ for フ; or 0.
char32_t RowOf(char32_t c) {
  constexpr std::u32string_view kRows[] = {U"カキクケコ", U"サシスセソ", U"タチツテト",
                                           U"ハヒフヘホ"};
  for (const std::u32string_view row : kRows)
    if (row.find(c) != std::u32string_view::npos) return row[0];
  return 0;
}

}  // namespace

void JoinNumeralAndCounter(std::u32string& numeral, std::u32string& counter) {
  if (counter.empty()) return;
  const char32_t row = RowOf(counter[0]);
  for (const Gemination& gemination : kGeminations) {
    if (numeral != gemination.numeral || row == 0 ||
        gemination.before.find(row) == std::u32string_view::npos)
      continue;
    numeral.back() = U'ッ';
    if (row == U'ハ') counter[0] = kana::SemiVoiced(counter[0]);
    return;
  }
}

const NumberWord* NumberWordAt(std::u32string_view text) {
  const NumberWord* longest = nullptr;
  for (const NumberWord& word : kNumberWords)
    if (text.starts_with(word.words) &&
        (longest == nullptr || word.words.size() > longest->words.size()))
      longest = &word;
  return longest;
}
