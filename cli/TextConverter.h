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
#include "cli/ReadingStep.h"
#include "codepage/Utf8Sink.h"

// Converts texts one after another as the options ask, to the converter's output, in the encoding
// the options name: the engine's code page 932 passed through untouched, or UTF-8, read into code
// page 932 and written back. Everything that converting a text needs is made once, so that a text
// costs no more than its own work.
class TextConverter {
 public:
  // Where a text came from, for the failure report.
  struct Origin {
    std::string_view name;  // <stdin> or <arg>
    long line;              // of the text's first line, or the argument's number
    bool countsLines;       // whether a line feed in the text starts a new line
  };

  // With a reading step (--reading, --reading-only), every text is read into kana first.
  TextConverter(const Options& options, OutputSink& output, FailureReport& failures,
                ReadingStep* reading = nullptr);

  // Converts a text in the options' encoding and writes its conversion.
  bool Convert(std::string_view text, const Origin& origin);

  // Converts every line of whole lines on its own, as Convert does, and writes its conversion and
  // its line break, each line at once if `flushEachLine`. The origin is the first line's; returns
  // the number of the line after the last.
  long ConvertLines(std::string_view lines, const Origin& first, bool flushEachLine);

  // Whether the conversion reads code page 932 even from UTF-8 (all but reading braille), and
  // converts such a text as it is.
  bool ReadsCp932() const;
  bool ConvertCp932(std::string_view cp932, const Origin& origin);

  // Writes ASCII bytes (line breaks) behind the conversions written so far.
  void WriteAscii(std::string_view bytes) { textSink_.Write(bytes); }

  // Writes out all output so far; Finish at the end of the output.
  void Flush();
  void Finish();

 private:
  bool Encrypts() const;
  // Runs the cipher over code page 932 bytes, once the failure report knows their text.
  bool RunCipher(std::string_view cp932);
  bool ConvertReading(std::string_view text, const Origin& origin);

  const Options& options_;
  OutputSink& output_;
  FailureReport& failures_;
  ReadingStep* reading_;
  std::unique_ptr<clConvCode> cipher_;
  cp932::Utf8Sink utf8_;                     // what decryption writes in code page 932, as UTF-8
  ConversionSink& textSink_;                 // where the conversions go: into utf8_ or straight out
  std::array<std::string, 7> utf8Alphabet_;  // the dots and the delimiter, transcoded once
  std::unique_ptr<CellSink> cellWriter_;     // how chant encryption writes its cells
  std::string cp932_;                        // the text being converted, read from UTF-8
  std::string cp932Lines_;                   // the lines being converted, read from UTF-8
};
