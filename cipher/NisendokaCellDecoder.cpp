#include "cipher/NisendokaCellDecoder.h"

#include <cstring>

namespace {
constexpr std::size_t kLongestKana = 4;  // a contracted pair
}

void NisendokaCellDecoder::Cell(unsigned char cell, std::size_t offset, std::size_t length) {
  if (!prefix_ && indexes_.IsPrefix(cell)) {
    prefix_ = Prefix{cell, offset, length};
    return;
  }
  const NisendokaCodeEntry* row =
      prefix_ ? indexes_.ByCells(prefix_->cell, cell) : indexes_.ByCell(cell);
  const std::size_t start = prefix_ ? prefix_->offset : offset;
  prefix_.reset();
  if (row == nullptr) return Fail(start, offset + length - start);
  // A table text is at most two kana in a NUL-terminated field, so four bytes can always be read.
  std::memcpy(sink_.Reserve(kLongestKana), row->kana.c_str(), kLongestKana);
  sink_.Advance(row->kana.view().size());
}

bool NisendokaCellDecoder::Finish() {
  if (prefix_) Fail(prefix_->offset, prefix_->length);  // a prefix with no main cell
  prefix_.reset();
  return result_;
}

void NisendokaCellDecoder::Fail(std::size_t offset, std::size_t length) {
  sink_.Skip(offset, length);
  result_ = false;
}
