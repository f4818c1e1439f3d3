#pragma once

#include <cstddef>
#include <optional>

#include "cipher/ConversionSink.h"
#include "cipher/NisendokaCodeTable.h"

// Turns the cells of chant cipher text, one at a time in text order, into kana: a prefix cell
// takes the cell after it as its main cell, whatever that cell is. Writes the kana of the table's
// first matching row to the sink, and skips every cell, or prefix with its main cell, that has no
// row, and a prefix cell at the end.
class NisendokaCellDecoder {
 public:
  explicit NisendokaCellDecoder(ConversionSink& sink) : sink_(sink) {}

  // The next cell, read from the input bytes at `offset`, `length` bytes long.
  void Cell(unsigned char cell, std::size_t offset, std::size_t length);

  // Ends the text; the result of the whole decryption.
  bool Finish();

 private:
  struct Prefix {
    unsigned char cell;
    std::size_t offset;
    std::size_t length;
  };

  void Fail(std::size_t offset, std::size_t length);

  ConversionSink& sink_;
  const NisendokaCellIndexes& indexes_ = NisendokaCellIndexes::Get();
  std::optional<Prefix> prefix_;
  bool result_ = true;
};
