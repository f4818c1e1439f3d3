#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codepage/UserText.h"
#include "reading/Reading.h"

// The step that --reading and --reading-only put before the cipher: a text in the converter's
// encoding read into katakana, given back in that encoding, or as the engine's code page 932
// bytes with the way back to the user's text: the engine's bytes of the reading lead to the
// reading's characters, those to the characters they were read from, and the user's text
// (cp932::UserText) leads from those to what the user wrote, line and column.
class ReadingStep {
 public:
  ReadingStep(Reader& reader, bool utf8) : reader_(reader), utf8_(utf8) {}

  // The reading of the text, in the text's encoding.
  std::string_view Read(std::string_view text);

  // The engine's bytes of the reading of the text, its line breaks as `lineBreaks` asks.
  std::string_view ReadForEngine(std::string_view text, cp932::LineBreaks lineBreaks);

  // The user's text last read for the engine, for the failure report; and the range of its engine
  // bytes that a range of the reading's engine bytes came from, asked for in order.
  const cp932::UserText& UserText() const { return user_; }
  cp932::EngineRange UserEngineRangeOf(cp932::EngineRange reading);

 private:
  // Reads code page 932 bytes, through UTF-8 made character by character, so that each UTF-8 byte
  // knows the code page 932 byte it came from.
  void ReadCp932(std::string_view cp932);

  Reader& reader_;
  bool utf8_;
  std::string utf8Text_;  // code page 932 bytes in UTF-8
  std::vector<std::size_t>
      cp932Of_;  // for each byte of utf8Text_ and its end, the byte it came from
  Reading reading_;
  std::string bytes_;     // what Read gives in code page 932
  cp932::UserText user_;  // the text as the user wrote it, and its engine bytes
  cp932::UserText readingText_;
  std::optional<cp932::UserPlaces> readingPlaces_;
};

// Why the converter cannot read texts into kana, translated, for one line on standard error.
std::string NoReadingReason(ReaderMissing missing);
