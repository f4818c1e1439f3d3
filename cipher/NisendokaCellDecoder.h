#pragma once

#include <cstddef>
#include <cstring>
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

  // The next cell, read from the input bytes at `offset`, `length` bytes long. Inline, as
  // decryption hands over every cell of the text.
  void Cell(unsigned char cell, std::size_t offset, std::size_t length) {
    if (!prefix_ && indexes_.IsPrefix(cell)) {
      prefix_ = Prefix{cell, offset, length};
      return;
    }
    const NisendokaCodeEntry* row =
        prefix_ ? indexes_.ByCells(prefix_->cell, cell) : indexes_.ByCell(cell);
    const std::size_t start = prefix_ ? prefix_->offset : offset;
    prefix_.reset();
    if (row == nullptr) return Fail(start, offset + length - start);
    // A table text is at most two kana in a NUL-terminated field, so four bytes can always be
    // read.
    constexpr std::size_t kLongestKana = 4;
    std::memcpy(sink_.Reserve(kLongestKana), row->kana.c_str(), kLongestKana);
    sink_.Advance(row->kana.view().size());
  }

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
