#include "ui/Conversion.h"

#include <memory>
#include <string>
#include <string_view>

#include "cipher/ConversionCommand.h"
#include "cipher/Lines.h"
#include "codepage/SkippedPieces.h"
#include "codepage/Transcode.h"
#include "codepage/UserText.h"

namespace {

qsizetype CharactersIn(const QString& raw, const std::vector<MarkedTextBox::Range>& ranges) {
  qsizetype characters = 0;
  for (const MarkedTextBox::Range& range : ranges)
    for (int position = range.begin; position < range.end; ++position)
      characters += !raw[position].isLowSurrogate() || position == range.begin;
  return characters;
}

// The output box's text: each character of code page 932 is one unit of UTF-16, and the box's
// lines are its blocks, which the line breaks that the output keeps end.
QString OutputText(std::string_view cp932) {
  QString text(static_cast<qsizetype>(cp932.size()), Qt::Uninitialized);
  text.resize(static_cast<qsizetype>(
      cp932::TranscodeToUtf16(cp932, reinterpret_cast<char16_t*>(text.data()))));
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

}  // namespace

WindowConversion ConvertInputBox(int cipherKind, int direction, const QString& raw) {
  // The document's text as it is, its units straight to the engine's bytes; its line breaks
  // become CR LF, as the box joins its lines.
  const cp932::UserText input = cp932::UserText::FromUtf16(std::u16string_view(
      reinterpret_cast<const char16_t*>(raw.utf16()), static_cast<std::size_t>(raw.size())));
  const std::unique_ptr<clConvCode> cipher = CreateCipher(cipherKind);
  std::string output;
  WindowConversion conversion;
  std::vector<cp932::EngineRange> skipped;
  {
    cp932::OutputAndSkippedPieces sink(output);  // the output is whole once the sink is gone
    conversion.result = ConvertEachLine(
        input.Engine(), sink,
        [&](std::string_view line, std::size_t offset) {
          sink.SetLineStart(offset);
          return RunOperation(*cipher, direction, line, sink);
        },
        [] {});
    // An empty text has no line; the operation runs over it still, so that the direction decides.
    if (input.Engine().empty()) conversion.result = RunOperation(*cipher, direction, {}, sink);
    skipped = sink.skipped();
  }
  for (const cp932::UserRange& range : cp932::UserRangesOf(input, skipped))
    conversion.skipped.push_back({static_cast<int>(range.begin), static_cast<int>(range.end)});
  conversion.skippedCharacters = CharactersIn(raw, conversion.skipped);
  conversion.output = OutputText(output);
  return conversion;
}
