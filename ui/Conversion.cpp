#include "ui/Conversion.h"

#include <memory>
#include <string>
#include <string_view>

#include "cipher/ConversionCommand.h"
#include "cipher/Lines.h"
#include "codepage/Cp932.h"
#include "ui/Cp932Text.h"
#include "ui/SkippedCharacters.h"

namespace {

qsizetype CharactersIn(const QString& raw, const std::vector<MarkedTextBox::Range>& ranges) {
  qsizetype characters = 0;
  for (const MarkedTextBox::Range& range : ranges)
    for (int position = range.begin; position < range.end; ++position)
      characters += !raw[position].isLowSurrogate() || position == range.begin;
  return characters;
}

}  // namespace

WindowConversion ConvertInputBox(int cipherKind, int direction, const QString& raw) {
  const Cp932Text input = Cp932TextOf(raw);
  const std::unique_ptr<clConvCode> cipher = CreateCipher(cipherKind);
  std::string output;
  WindowConversion conversion;
  OutputAndSkippedPieces::Ranges skipped;
  {
    OutputAndSkippedPieces sink(output);  // the output is whole once the sink is gone
    conversion.result = ConvertEachLine(
        input.bytes, sink,
        [&](std::string_view line, std::size_t offset) {
          sink.SetLineStart(offset);
          return RunOperation(*cipher, direction, line, sink);
        },
        [] {});
    // The empty text is one empty line, which runs the operation too.
    if (input.bytes.empty()) conversion.result = RunOperation(*cipher, direction, {}, sink);
    skipped = sink.skipped();
  }
  conversion.skipped = SkippedCharacters(input, skipped);
  conversion.skippedCharacters = CharactersIn(raw, conversion.skipped);
  // The box's lines are its blocks: the line breaks that the output keeps end them.
  conversion.output = QString::fromStdString(cp932::ToUtf8(output));
  conversion.output.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return conversion;
}
