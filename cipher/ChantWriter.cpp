/*
 * Writes braille cells as chant text from a table built once. For each of the 64 cells, a 32-byte
 * slot holds its dot characters in dot order and, when it fits, the delimiter. Cells then copies
 * whole slots into room reserved from the sink and advances by each cell's own size. When the
 * delimiter does not fit, it is written after each slot.
 */
#include "cipher/ChantWriter.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

ChantAlphabet Cp932ChantAlphabet(std::string_view delimiter) {
  ChantAlphabet alphabet{{}, delimiter};
  for (std::size_t dot = 0; dot < alphabet.dots.size(); ++dot)
    alphabet.dots[dot] = ChantCharacters[dot];
  return alphabet;
}

ChantWriter::ChantWriter(const ChantAlphabet& alphabet, ConversionSink& sink)
    : sink_(sink), delimiter_(alphabet.delimiter) {
  std::size_t longest = 0;
  for (const std::string_view dot : alphabet.dots) {
    // Six dots of at most five bytes need 30 bytes, which fit one slot, as the static_assert below
    // checks.
    if (dot.size() > kLongestDot) throw std::invalid_argument("ChantWriter: dot text too long");
    longest += dot.size();
  }
  static_assert(std::size(ChantCharacters) * kLongestDot <= kSlot);
  // For example, six two-byte dots and a two-byte delimiter need 14 bytes, so the delimiter is
  // stored in every slot.
  delimiterInSlot_ = longest + delimiter_.size() <= kSlot;
  for (std::size_t cell = 0; cell < kCells; ++cell) {
    char* const slot = &slots_[cell * kSlot];
    std::size_t size = 0;
    for (std::size_t dot = 0; dot < alphabet.dots.size(); ++dot) {
      if ((cell & (std::size_t{1} << dot)) == 0) continue;
      alphabet.dots[dot].copy(slot + size, alphabet.dots[dot].size());
      size += alphabet.dots[dot].size();
    }
    if (delimiterInSlot_) size += delimiter_.copy(slot + size, delimiter_.size());
    sizes_[cell] = static_cast<unsigned char>(size);
  }
}

void ChantWriter::Cells(std::span<const unsigned char> cells) {
  // A run of cells at a time, into room for the run's slots, each copied as a whole slot.
  constexpr std::size_t kRun = ConversionSink::kMinimumRoom / kSlot;
  static_assert(kRun > 0);
  while (!cells.empty()) {
    const std::span<const unsigned char> run = cells.first(std::min(kRun, cells.size()));
    cells = cells.subspan(run.size());
    if (!delimiterInSlot_) {
      for (const unsigned char cell : run) {
        const std::size_t c = cell & (kCells - 1);
        std::memcpy(sink_.Reserve(kSlot), &slots_[c * kSlot], kSlot);
        sink_.Advance(sizes_[c]);
        sink_.Write(delimiter_);
      }
      continue;
    }
    // kRun is 256 / 32 = 8, so the reservation never exceeds kMinimumRoom, the most Reserve
    // accepts.
    char* const out = sink_.Reserve(run.size() * kSlot);
    std::size_t written = 0;
    for (const unsigned char cell : run) {
      const std::size_t c = cell & (kCells - 1);  // bits 6 and 7 are no dots
      std::memcpy(out + written, &slots_[c * kSlot], kSlot);
      // Moving on by the cell's size rather than kSlot lets the next copy overwrite the unused
      // tail of this slot.
      written += sizes_[c];
    }
    sink_.Advance(written);
  }
}
