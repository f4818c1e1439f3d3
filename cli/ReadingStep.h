#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/FailureReport.h"
#include "codepage/UserText.h"
#include "reading/Reading.h"

// The step that --reading and --reading-only put before the cipher: a text in the converter's
// encoding read into katakana, given back in that encoding or as the engine's code page 932 bytes,
// and the way back from those bytes to the text's own characters, for the failure report.
class ReadingStep {
 public:
  using Range = FailureReport::Range;

  ReadingStep(Reader& reader, bool utf8) : reader_(reader), utf8_(utf8) {}

  // The reading of the text, in the text's encoding.
  std::string_view Read(std::string_view text);

  // The reading of the text in code page 932 for the engine; with `windowLineBreaks`, every line
  // break as CR LF, as the window joins its lines.
  std::string_view ReadForEngine(std::string_view text, bool windowLineBreaks);

  // The bytes of the text last read for the engine that its bytes at `engine` came from, asked
  // for in order.
  Range SourceOf(Range engine);

 private:
  // Reads the text, first into UTF-8 if it is code page 932.
  void ReadText(std::string_view text);

  Reader& reader_;
  bool utf8_;
  std::string utf8Text_;              // a code page 932 text in UTF-8
  std::vector<std::size_t> cp932Of_;  // for each byte of utf8Text_ and its end, the text's byte
  Reading reading_;
  std::string bytes_;       // what Read gives in code page 932
  cp932::UserText engine_;  // the reading as the engine takes it, and the way back
  std::optional<cp932::UserPlaces> readingPlaces_;
};

// Why the converter cannot read texts into kana, translated, for one line on standard error.
std::string NoReadingReason(ReaderMissing missing);
