#pragma once

#include <string_view>

#include "cipher/CellSink.h"
#include "cipher/ConversionSink.h"
#include "cipher/NisendokaCellDecoder.h"

// The "二銭銅貨" cipher with its cells as Unicode braille patterns (U+2800 plus the cell's dots)
// instead of chant characters, in UTF-8. The engine's own scans make and read the cells, so the
// cipher itself is decided in one place.
namespace braille {

// Writes every cell as one pattern, with nothing between them.
class PatternWriter : public CellSink {
 public:
  explicit PatternWriter(ConversionSink& sink) : sink_(sink) {}

  void Cells(std::span<const unsigned char> cells) override;
  void Skip(std::size_t offset, std::size_t length) override { sink_.Skip(offset, length); }

 private:
  ConversionSink& sink_;
};

// Hands every pattern U+2801–U+283F to the decoder as a cell. White space and the blank pattern
// U+2800 only separate cells; any other character, and any byte that is not UTF-8, is a cell that
// cannot be read. Returns the decoder's result.
bool ReadPatterns(std::string_view brailleText, NisendokaCellDecoder& decoder);

}  // namespace braille
