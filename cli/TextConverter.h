#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "cipher/CellSink.h"
#include "cipher/clConvCode.h"
#include "cli/FailureReport.h"
#include "cli/Options.h"
#include "cli/OutputSink.h"
#include "codepage/UserText.h"
#include "codepage/Utf8Sink.h"

// Converts texts one after another as the options ask, to the converter's output, in the encoding
// the options name: code page 932 passed through, or UTF-8, read into code page 932 and written
// back; what could not be converted goes to the failure report in the user's terms. Everything that
// converting a text needs is made once, so that a text costs no more than its own work.
class TextConverter {
 public:
  using Origin = FailureReport::Origin;

  TextConverter(const Options& options, OutputSink& output, FailureReport& failures);

  // Converts a text in the options' encoding, its line breaks as `lineBreaks` asks, and writes its
  // conversion.
  bool Convert(std::string_view text, const Origin& origin, cp932::LineBreaks lineBreaks);

  // Converts all of an input as one text, as the window converts its box: every line break inside
  // it becomes CR LF, and a final one ends the text and is written after its conversion.
  bool ConvertWhole(std::string_view input, const Origin& origin);

  // Converts every line of whole lines on its own, as Convert does, and writes its conversion and
  // its line break, each line at once if `flushEachLine`. The origin is the first line's; returns
  // the number of the line after the last.
  long ConvertLines(std::string_view lines, const Origin& first, bool flushEachLine);

  // Writes ASCII bytes (line breaks) behind the conversions written so far.
  void WriteAscii(std::string_view bytes) { textSink_.Write(bytes); }

  // Writes out all output so far; Finish at the end of the output.
  void Flush();
  void Finish();

 private:
  bool Encrypts() const;
  // Whether the conversion reads code page 932 even from UTF-8 (all but reading braille).
  bool ReadsCp932() const;
  // Takes the user's text into user_.
  void Read(std::string_view text, cp932::LineBreaks lineBreaks);
  // Converts bytes of user_'s engine bytes.
  bool ConvertEngineBytes(std::string_view bytes);

  const Options& options_;
  OutputSink& output_;
  FailureReport& failures_;
  std::unique_ptr<clConvCode> cipher_;
  cp932::Utf8Sink utf8_;                     // what decryption writes in code page 932, as UTF-8
  ConversionSink& textSink_;                 // where the conversions go: into utf8_ or straight out
  std::array<std::string, 7> utf8Alphabet_;  // the dots and the delimiter, transcoded once
  std::unique_ptr<CellSink> cellWriter_;     // how chant encryption writes its cells
  cp932::UserText user_;                     // the text or lines being converted
};
