#pragma once

#include <QPlainTextEdit>
#include <cstddef>
#include <string>
#include <vector>

#include "cipher/ConversionSink.h"
#include "ui/Cp932Text.h"

// The output of a conversion, appended to a string, and the pieces of its input that it skipped,
// as byte ranges, those that touch merged into one.
class OutputAndSkippedPieces : public StringSink {
 public:
  struct Range {
    std::size_t begin;
    std::size_t end;
  };

  using Ranges = std::vector<Range>;

  using StringSink::StringSink;

  void Skip(std::size_t offset, std::size_t length) override;
  const Ranges& skipped() const { return skipped_; }

 private:
  Ranges skipped_;
};

// Marks the characters of the text box that the skipped bytes of its text came from with a red
// wavy underline on a pale red ground, as extra selections, so that the document itself does not
// change; no ranges clear the marks.
void MarkSkippedCharacters(QPlainTextEdit& memo, const Cp932Text& text,
                           const OutputAndSkippedPieces::Ranges& skipped);
