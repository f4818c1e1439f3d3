/*
 * Finds the piece covering a reading offset by binary search on pieces ordered by readingBegin.
 */
#include "reading/Reading.h"

#include <algorithm>

const Reading::Piece& Reading::PieceAt(std::size_t offset) const {
  const auto after =
      std::upper_bound(pieces.begin(), pieces.end(), offset,
                       [](std::size_t at, const Piece& piece) { return at < piece.readingBegin; });
  return *std::prev(after);
}
