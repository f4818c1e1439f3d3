#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "cipher/ConversionSink.h"
#include "ui/Cp932Text.h"
#include "ui/MarkedTextBox.h"

// The output of a conversion, appended to a string, and the pieces of its input that it skipped,
// as byte ranges in the whole input, those that touch merged into one. A conversion that runs
// over one line of the input at a time says where the line starts.
class OutputAndSkippedPieces : public StringSink {
 public:
  struct Range {
    std::size_t begin;
    std::size_t end;
  };

  using Ranges = std::vector<Range>;

  using StringSink::StringSink;

  void SetLineStart(std::size_t offset) { lineStart_ = offset; }
  void Skip(std::size_t offset, std::size_t length) override;
  const Ranges& skipped() const { return skipped_; }

 private:
  std::size_t lineStart_ = 0;
  Ranges skipped_;
};

// The characters of the text box that the skipped bytes of its text came from, in order and
// apart: from the character of a piece's first byte to that of its last, whole characters, as a
// piece may begin or end inside a character after a one-byte character shifted the frame.
std::vector<MarkedTextBox::Range> SkippedCharacters(const Cp932Text& text,
                                                    const OutputAndSkippedPieces::Ranges& skipped);
