/*
 * Skip collects skipped byte ranges across lines, shifting each by the line's start and extending
 * the last range when a piece begins where it ended; SkippedCharacters maps those bytes through
 * text.positions to characters, merging marks that share or touch a character.
 */
#include "ui/SkippedCharacters.h"

#include <algorithm>

void OutputAndSkippedPieces::Skip(std::size_t offset, std::size_t length) {
  // With a line start of 100, Skip(3,2) then Skip(5,1) give one range, 103 to 106.
  offset += lineStart_;
  if (!skipped_.empty() && skipped_.back().end == offset)
    skipped_.back().end += length;
  else
    skipped_.push_back({offset, offset + length});
}

std::vector<MarkedTextBox::Range> SkippedCharacters(const Cp932Text& text,
                                                    const OutputAndSkippedPieces::Ranges& skipped) {
  std::vector<MarkedTextBox::Range> marks;
  marks.reserve(skipped.size());
  for (const OutputAndSkippedPieces::Range& range : skipped) {
    const int first = text.positions[range.begin];
    const int last = text.positions[range.end - 1];
    std::size_t after = range.end;
    while (text.positions[after] == last && after + 1 < text.positions.size()) ++after;
    const int end = std::max(text.positions[after], last + 1);
    // Two pieces that share a character are one mark.
    if (!marks.empty() && first <= marks.back().end)
      marks.back().end = std::max(marks.back().end, end);
    else
      marks.push_back({first, end});
  }
  return marks;
}
