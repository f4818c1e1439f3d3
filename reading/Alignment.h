#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "reading/KanjiReadings.h"

// Matches the characters of a word to its reading, each kanji to one of its readings (voiced at
// the start, or cut short by ッ at the end, as in compounds), each kana to itself; on readings are
// tried before kun readings. For every character of the reading, tells whether it lies within an
// on reading of one kanji after that reading's first kana; nothing if the word does not match
// (readings of whole words, as 今日 キョウ).
std::optional<std::vector<bool>> OnReadingContinuations(std::u32string_view word,
                                                        std::u32string_view reading,
                                                        const KanjiReadings& kanji);
