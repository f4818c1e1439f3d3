#include "cipher/NisendokaCellDecoder.h"

bool NisendokaCellDecoder::Finish() {
  if (prefix_) Fail(prefix_->offset, prefix_->length);  // a prefix with no main cell
  prefix_.reset();
  return result_;
}

void NisendokaCellDecoder::Fail(std::size_t offset, std::size_t length) {
  sink_.Skip(offset, length);
  result_ = false;
}
