#pragma once

#include <string>
#include <string_view>

// Words of kanji numerals and a counter that are read as one word, not digit by digit as MeCab's
// dictionary splits them: 二十日 ハツカ, 三百 サンビャク.
struct NumberWord {
  std::u32string_view words;    // the characters
  std::u32string_view reading;  // as braille writes it
  bool alone;  // read so only where no numeral comes before (十二日 is not 十 二日)
};

// The number word that `text` starts with, the longest, or null.
const NumberWord* NumberWordAt(std::u32string_view text);

// The sound change between a numeral and the counter after it, on their readings: the numeral's
// last kana becomes ッ before some rows, and a ハ-row counter after it becomes パ (一杯 イッパイ,
// 六本 ロッポン, 十回 ジュッカイ, 八歳 ハッサイ; 六歳 ロクサイ and 一台 イチダイ stay).
void JoinNumeralAndCounter(std::u32string& numeral, std::u32string& counter);
