/*
 * Aligns a word with its reading by depth-first search: Match(i, j) asks whether word characters
 * from i can cover reading characters from j, and MatchKanji tries each reading form of a kanji
 * before recursing. Only failures are memoized in failed_, so each (i, j) pair is fully explored
 * at most once. continuations_ is written only on the path that succeeds, because any true returns
 * straight to the top.
 */
#include "reading/Alignment.h"

#include "reading/Kana.h"

namespace {

class Matcher {
 public:
  Matcher(std::u32string_view word, std::u32string_view reading, const KanjiReadings& kanji)
      : word_(word),
        reading_(reading),
        kanji_(kanji),
        failed_((word.size() + 1) * (reading.size() + 1), false),
        continuations_(reading.size(), false) {}

  std::optional<std::vector<bool>> Run() {
    if (!Match(0, 0)) return std::nullopt;
    // continuations_ is moved out, so Run is meant to be called once per Matcher.
    return std::move(continuations_);
  }

 private:
  // Whether the word from character i matches the reading from character j.
  bool Match(std::size_t i, std::size_t j) {
    if (i == word_.size()) return j == reading_.size();
    // Row-major index into the (word+1)×(reading+1) table: reading size 3, i=1, j=2 gives 1·4+2=6.
    const std::size_t place = i * (reading_.size() + 1) + j;
    if (failed_[place]) return false;
    const char32_t c = word_[i];
    if (kana::IsHiragana(c) || kana::IsKatakana(c)) {
      if (j < reading_.size() && reading_[j] == kana::ToKatakana(c) && Match(i + 1, j + 1))
        return true;
    } else if (const KanjiReadings::Readings* readings =
                   kanji_.Find(c == U'々' && i > 0 ? word_[i - 1] : c)) {
      if (MatchKanji(readings->on, true, i, j) || MatchKanji(readings->kun, false, i, j))
        return true;
    }
    failed_[place] = true;
    return false;
  }

  // Whether one of the kanji's readings in its forms matches the reading from character j.
  bool MatchKanji(const std::vector<std::u32string>& readings, bool on, std::size_t i,
                  std::size_t j) {
    for (const std::u32string& form : readings) {
      // substr clamps at the end, so a form longer than what remains never matches.
      if (reading_.substr(j, form.size()) != form || !Match(i + 1, j + form.size())) continue;
      // k starts at j+1, so a reading's first kana keeps false.
      for (std::size_t k = j + 1; k < j + form.size(); ++k) continuations_[k] = on;
      return true;
    }
    return false;
  }

  std::u32string_view word_;
  std::u32string_view reading_;
  const KanjiReadings& kanji_;
  std::vector<bool> failed_;  // the places (i, j) known not to match
  std::vector<bool> continuations_;
};

}  // namespace

std::optional<std::vector<bool>> OnReadingContinuations(std::u32string_view word,
                                                        std::u32string_view reading,
                                                        const KanjiReadings& kanji) {
  return Matcher(word, reading, kanji).Run();
}
