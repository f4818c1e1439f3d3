#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "cipher/ConversionSink.h"
#include "codepage/UserText.h"

namespace cp932 {

// The output of a conversion, appended to a string, and the pieces of its input that it skipped,
// as ranges of the engine's bytes of the whole input, those that touch merged into one. A
// conversion that runs over one line of the input at a time says where the line starts.
class OutputAndSkippedPieces : public StringSink {
 public:
  using StringSink::StringSink;

  void SetLineStart(std::size_t offset) { lineStart_ = offset; }
  void Skip(std::size_t offset, std::size_t length) override;
  const std::vector<EngineRange>& skipped() const { return skipped_; }

 private:
  std::size_t lineStart_ = 0;
  std::vector<EngineRange> skipped_;
};

}  // namespace cp932
