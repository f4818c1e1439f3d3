#pragma once

#include <optional>
#include <string>
#include <vector>

// Every kanji's on readings and kun readings, in katakana, as KANJIDIC lists them: which tells a
// Sino-Japanese reading from a native one. Read from the installed file when the program runs, so
// that the dictionary stays under its own licence, in its own package.
class KanjiReadings {
 public:
  // Every reading in the forms it takes inside a word: as listed, voiced or semi-voiced at its
  // start, and each of those with its last kana made ッ (学 ガク in 学校 ガッコウ); kun readings by
  // their stems, before the okurigana.
  struct Readings {
    std::vector<std::u32string> on;
    std::vector<std::u32string> kun;
    std::u32string firstOn;  // as listed, the most common first; empty if it has none
  };

  // The readings of KANJIDIC at `path` (EUC-JP), or nothing if it cannot be read.
  static std::optional<KanjiReadings> Load(const std::string& path);

  // The readings of the kanji, or null if the dictionary lacks it.
  const Readings* Find(char32_t kanji) const {
    const char32_t index = kanji - kFirst;
    if (index >= readings_.size()) return nullptr;
    const Readings& readings = readings_[index];
    return readings.on.empty() && readings.kun.empty() ? nullptr : &readings;
  }

 private:
  // KANJIDIC's characters lie between 々 and the last CJK ideograph; indexed directly, as every
  // kanji of every word is looked up.
  static constexpr char32_t kFirst = U'々';
  static constexpr char32_t kLast = 0x9FFF;

  void ReadLine(std::u32string_view line);

  std::vector<Readings> readings_;
};
