#include "cli/TextConverter.h"

#include "cipher/ChantWriter.h"
#include "cipher/ConversionCommand.h"
#include "cipher/Lines.h"
#include "cipher/NisendokaCellDecoder.h"
#include "cipher/clConvCodeNisendoka.h"
#include "cli/Braille.h"
#include "codepage/Cp932.h"

TextConverter::TextConverter(const Options& options, OutputSink& output, FailureReport& failures)
    : options_(options),
      output_(output),
      failures_(failures),
      cipher_(CreateCipher(options.cipherKind)),
      utf8_(output),
      // Encryption writes digits or chant cells, made in the output's encoding; only the kana of
      // decryption are transcoded.
      textSink_(options.utf8 && !Encrypts() ? static_cast<ConversionSink&>(utf8_) : output) {
  if (options.cipherKind != kCipherNisendoka || !Encrypts()) return;
  if (options.braille) {
    cellWriter_ = std::make_unique<braille::PatternWriter>(output);
    return;
  }
  ChantAlphabet alphabet = Cp932ChantAlphabet(kNisendokaDelimiter.view());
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
  return !(options_.braille && !Encrypts());
}

bool TextConverter::Convert(std::string_view text, const Origin& origin) {
  if (!options_.utf8) return ConvertCp932(text, origin);
  if (!ReadsCp932()) {
    failures_.Begin(origin.name, origin.line, origin.countsLines, text,
                    FailureReport::Encoding::kUtf8);
    NisendokaCellDecoder decoder(textSink_);
    return braille::ReadPatterns(text, decoder);
  }
  cp932_.clear();
  cp932::AppendFromUtf8(text, cp932_);
  return ConvertCp932(cp932_, origin);
}

long TextConverter::ConvertLines(std::string_view lines, const Origin& first, bool flushEachLine) {
  // All the lines read into code page 932 at once: a line break is the same byte in both, and no
  // character is read across it.
  const bool toCp932 = options_.utf8 && ReadsCp932();
  if (toCp932) {
    cp932Lines_.clear();
    cp932::AppendFromUtf8(lines, cp932Lines_);
  }
  Origin origin = first;
  ConvertEachLine(
      toCp932 ? std::string_view(cp932Lines_) : lines, textSink_,
      [&](std::string_view text, std::size_t) {
        return toCp932 ? ConvertCp932(text, origin) : Convert(text, origin);
      },
      [&] {
        if (flushEachLine) Flush();
        ++origin.line;
      });
  return origin.line;
}

bool TextConverter::ConvertCp932(std::string_view cp932, const Origin& origin) {
  failures_.Begin(origin.name, origin.line, origin.countsLines, cp932,
                  FailureReport::Encoding::kCp932);
  if (cellWriter_)
    return static_cast<const clConvCodeNisendoka&>(*cipher_).EncryptCells(cp932, *cellWriter_);
  return Encrypts() ? cipher_->EncryptTo(cp932, textSink_) : cipher_->DecryptTo(cp932, textSink_);
}

void TextConverter::Flush() {
  utf8_.Flush();
  output_.Flush();
}

void TextConverter::Finish() {
  utf8_.Finish();
  output_.Flush();
}
