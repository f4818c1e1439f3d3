/*
 * Converts each text as the options ask. The text is taken into user_ as code page 932 engine
 * bytes, and the failure report is begun with its origin. The bytes then go to the cipher, the
 * braille pattern reader or the chant cell writer. The result reaches the output directly, or
 * through utf8_, which writes decrypted code page 932 back as UTF-8 into the output. With a
 * reading step, the text is first read into katakana, and skipped pieces are mapped back through
 * that reading. Flush and Finish empty utf8_ before output_, because utf8_ writes into output_.
 */
#include "cli/TextConverter.h"

#include "cipher/ChantWriter.h"
#include "cipher/ConversionCommand.h"
#include "cipher/Lines.h"
#include "cipher/NisendokaCellDecoder.h"
#include "cipher/clConvCodeNisendoka.h"
#include "cli/Braille.h"
#include "codepage/Cp932.h"

TextConverter::TextConverter(const Options& options, OutputSink& output, FailureReport& failures,
                             ReadingStep* reading)
    : options_(options),
      output_(output),
      failures_(failures),
      reading_(reading),
      cipher_(CreateCipher(options.cipherKind)),
      utf8_(output),
      // Encryption writes digits or chant cells, made in the output's encoding; only the kana of
      // decryption are transcoded.
      textSink_(options.utf8 && !Encrypts() ? static_cast<ConversionSink&>(utf8_) : output) {
  // A cell writer is made only for nisendoka encryption; every other case converts through cipher_
  // or the braille decoder.
  if (options.cipherKind != kCipherNisendoka || !Encrypts()) return;
  if (options.braille) {
    cellWriter_ = std::make_unique<braille::PatternWriter>(output);
    return;
  }
  ChantAlphabet alphabet = Cp932ChantAlphabet(kNisendokaDelimiter.view());
  // For UTF-8 output, the dots and delimiter are transcoded once and kept in utf8Alphabet_, whose
  // last slot holds the delimiter, because cells go straight to output and not through utf8_.
  if (options.utf8) {
    for (std::size_t dot = 0; dot < alphabet.dots.size(); ++dot)
      alphabet.dots[dot] = utf8Alphabet_[dot] = cp932::ToUtf8(alphabet.dots[dot]);
    alphabet.delimiter = utf8Alphabet_.back() = cp932::ToUtf8(alphabet.delimiter);
  }
  cellWriter_ = std::make_unique<ChantWriter>(alphabet, output);
}

bool TextConverter::Encrypts() const {
  return options_.direction == kDirectionEncrypt;
}

bool TextConverter::ReadsCp932() const {
  // Braille decryption reads its patterns from UTF-8 as they are; every other case works on code
  // page 932 bytes.
  return !(options_.braille && !Encrypts());
}

void TextConverter::Read(std::string_view text, cp932::LineBreaks lineBreaks) {
  if (!ReadsCp932())
    user_.AssignUtf8AsItIs(text);
  else if (options_.utf8)
    user_.AssignUtf8(text, lineBreaks);
  else
    user_.AssignCp932(text, lineBreaks);
}

bool TextConverter::ConvertEngineBytes(std::string_view bytes) {
  if (!ReadsCp932()) {
    NisendokaCellDecoder decoder(textSink_);
    return braille::ReadPatterns(bytes, decoder);
  }
  if (cellWriter_)
    return static_cast<const clConvCodeNisendoka&>(*cipher_).EncryptCells(bytes, *cellWriter_);
  return Encrypts() ? cipher_->EncryptTo(bytes, textSink_) : cipher_->DecryptTo(bytes, textSink_);
}

bool TextConverter::Convert(std::string_view text, const Origin& origin,
                            cp932::LineBreaks lineBreaks) {
  if (reading_) return ConvertReading(text, origin, lineBreaks);
  Read(text, lineBreaks);
  // The report learns the origin and the user's text before converting, so that skipped offsets
  // can be named; flushing afterwards tells this text's failures before the next text.
  failures_.Begin(origin, user_);
  const bool converted = ConvertEngineBytes(user_.Engine());
  failures_.Flush();
  return converted;
}

bool TextConverter::ConvertReading(std::string_view text, const Origin& origin,
                                   cp932::LineBreaks lineBreaks) {
  // --reading-only writes the reading in the text's encoding, and nothing is encrypted or
  // decrypted.
  if (options_.readingOnly) {
    output_.Write(reading_->Read(text));
    return true;
  }
  const std::string_view engine = reading_->ReadForEngine(text, lineBreaks);
  failures_.Begin(origin, reading_->UserText());
  // Skipped pieces are found in the reading's engine bytes; each one is mapped to the user's
  // engine bytes before it is reported.
  failures_.TakePiecesFrom(
      [this](cp932::EngineRange piece) { return reading_->UserEngineRangeOf(piece); });
  const bool converted = ConvertEngineBytes(engine);
  failures_.Flush();
  return converted;
}

namespace {

// The line break at the end of the text: LF, CR LF, CR, or none.
std::string_view FinalLineBreak(std::string_view text) {
  // CR LF is taken whole: "a\r\n" gives "\r\n", while "a\n\r" gives only "\r".
  if (text.ends_with("\r\n")) return text.substr(text.size() - 2);
  if (text.ends_with('\n') || text.ends_with('\r')) return text.substr(text.size() - 1);
  return {};
}

}  // namespace

bool TextConverter::ConvertWhole(std::string_view input, const Origin& origin) {
  const std::string_view lineBreak = FinalLineBreak(input);
  // Removing the final break keeps kCrLf from turning it into a break inside the text: "ab\n"
  // converts "ab" and then writes "\n" as given.
  input.remove_suffix(lineBreak.size());
  const bool converted = Convert(input, origin, cp932::LineBreaks::kCrLf);
  WriteAscii(lineBreak);
  return converted;
}

long TextConverter::ConvertLines(std::string_view lines, const Origin& first, bool flushEachLine) {
  if (reading_) {  // each line read on its own
    Origin origin = first;
    ForEachLine(lines, [&](std::string_view text, std::string_view terminator) {
      Convert(text, origin, cp932::LineBreaks::kAsWritten);
      WriteAscii(terminator);
      if (flushEachLine) Flush();
      ++origin.line;
    });
    return origin.line;
  }
  // All the lines read at once: a line break is the same byte in the user's text and the engine's,
  // and no character is read across it.
  Read(lines, cp932::LineBreaks::kAsWritten);
  failures_.Begin(first, user_);
  long line = first.line;
  ConvertEachLine(
      user_.Engine(), textSink_,
      [&](std::string_view text, std::size_t offset) {
        // This tells the report where the line starts within user_'s engine bytes, since the
        // converter sees only the line.
        failures_.From(offset);
        const bool converted = ConvertEngineBytes(text);
        failures_.Flush();
        return converted;
      },
      [&] {
        // This runs after each line's break has been written, so the line number moves on and a
        // terminal sees whole lines.
        if (flushEachLine) Flush();
        ++line;
      });
  return line;
}

void TextConverter::Flush() {
  // Decrypted text waits in utf8_, so it must reach output_ before output_ writes.
  utf8_.Flush();
  output_.Flush();
}

void TextConverter::Finish() {
  utf8_.Finish();
  output_.Flush();
}
