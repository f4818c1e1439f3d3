/*
 * Shifts each skipped piece by the line start, extending the last range when the piece begins
 * exactly where it ends.
 */
#include "codepage/SkippedPieces.h"

namespace cp932 {

void OutputAndSkippedPieces::Skip(std::size_t offset, std::size_t length) {
  offset += lineStart_;
  if (!skipped_.empty() && skipped_.back().end == offset)
    skipped_.back().end += length;
  else
    skipped_.push_back({offset, offset + length});
}

}  // namespace cp932
