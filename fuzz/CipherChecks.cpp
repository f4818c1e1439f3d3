/*
 * Checks each cipher operation against its reference conversion, and against the shape its output
 * must have whatever the input. Every operation goes through RunChecked, and each Check function
 * then adds a test of which characters or codes its output may hold. The code tables are read once
 * into function-local statics, and the sets of allowed two-byte pieces are built from them on
 * first use. The round trips feed the output of an encryption check into a decryption check. The
 * table-text builders give fuzz targets plain text made only of table entries, and any failed
 * check aborts through FUZZ_CHECK.
 */
#include "fuzz/CipherChecks.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <iostream>
#include <set>
#include <vector>

#include "cipher/ConversionCommand.h"
#include "cipher/NisendokaCell.h"
#include "cipher/NisendokaCodeTable.h"
#include "cipher/SorobanCodeTable.h"
#include "fuzz/Check.h"
#include "tests/KanaForms.h"
#include "tests/ReferenceText.h"
#include "tests/TableWalks.h"

namespace fuzz {
namespace {

// Code page 932 characters are compared as two-byte pieces. An odd byte at the end of a table text
// is left out by CharactersOf, and IsMadeOf rejects any text of odd length.
constexpr std::size_t kCharacter = 2;

template <class Entry>
std::vector<std::string_view> TableTexts(const Entry* row) {
  std::vector<std::string_view> texts;
  // Walks the table up to the entry whose kana is empty, which ends the table and is not taken.
  for (; !row->kana.empty(); ++row) texts.push_back(row->kana.view());
  return texts;
}

const std::vector<std::string_view>& NisendokaTexts() {
  // Built on the first call and kept, so every later call shares the same vector.
  static const auto texts = TableTexts(NisendokaCodeTable);
  return texts;
}
const std::vector<std::string_view>& SorobanTexts() {
  static const auto texts = TableTexts(SorobanCodeTable);
  return texts;
}

// The two-byte characters of the given texts.
std::set<std::string_view> CharactersOf(const std::vector<std::string_view>& texts) {
  std::set<std::string_view> characters;
  for (const std::string_view text : texts)
    for (std::size_t i = 0; i + kCharacter <= text.size(); i += kCharacter)
      characters.insert(text.substr(i, kCharacter));
  return characters;
}

bool IsMadeOf(std::string_view text, const std::set<std::string_view>& characters) {
  if (text.size() % kCharacter != 0) return false;
  for (std::size_t i = 0; i < text.size(); i += kCharacter)
    if (!characters.contains(text.substr(i, kCharacter))) return false;
  return true;
}

std::string Picked(const std::vector<std::string_view>& texts, std::string_view picks) {
  std::string text;
  // Each byte picks a text by its value modulo the count of texts: with 60 texts, the byte 200
  // picks text 20. An empty pick string gives an empty text.
  for (const unsigned char pick : picks) text += texts[pick % texts.size()];
  return text;
}

// Whether the text is cells of the chant cipher, each followed by the delimiter.
bool IsChantText(std::string_view text, std::string_view delimiter) {
  // Walks the text once, keeping every state it can be in at each position: the last dot written
  // in the current cell, or 0 between cells. The delimiter may hold chant characters itself, so
  // more than one state can be reached at once.
  constexpr int kDots = static_cast<int>(std::size(ChantCharacters));
  std::vector<std::array<bool, kDots + 1>> reached(text.size() + 1);
  // The walk starts between cells. Since the text is accepted when state 0 is reached at its end,
  // an empty text counts as chant text.
  reached[0][0] = true;
  for (std::size_t pos = 0; pos <= text.size(); ++pos) {
    const std::string_view rest = text.substr(pos);
    // Only a cell that holds a dot can be closed by the delimiter; from state 0 the delimiter
    // leads nowhere.
    for (int dot = 1; dot <= kDots; ++dot)
      if (reached[pos][dot] && rest.starts_with(delimiter))
        reached[pos + delimiter.size()][0] = true;
    for (int dot = 0; dot < kDots; ++dot) {
      if (!reached[pos][dot]) continue;
      // A cell's characters must come in rising dot order: after dot 2, only dots 3 to kDots can
      // follow, so no dot repeats within a cell.
      for (int next = dot + 1; next <= kDots; ++next)
        if (rest.starts_with(ChantCharacters[next - 1])) reached[pos + kCharacter][next] = true;
    }
  }
  return reached[text.size()][0];
}

bool IsMadeOfNisendokaTableCharacters(std::string_view text) {
  static const auto characters = CharactersOf(NisendokaTexts());
  return IsMadeOf(text, characters);
}

bool IsMadeOfSorobanTableKana(std::string_view text) {
  static const auto characters = CharactersOf(SorobanTexts());
  return IsMadeOf(text, characters);
}

bool IsMadeOfSorobanCodes(std::string_view text) {
  // Copied once into owning strings, so each two-byte piece of the text is looked up as a string
  // of its own.
  static const std::set<std::string> codes(walk::SorobanWrittenCodes().begin(),
                                           walk::SorobanWrittenCodes().end());
  if (text.size() % kCharacter != 0) return false;
  for (std::size_t i = 0; i < text.size(); i += kCharacter)
    if (!codes.contains(std::string(text.substr(i, kCharacter)))) return false;
  return true;
}

}  // namespace

Added RunChecked(const clConvCode& cipher, engine::Direction direction, const std::string& input,
                 const reference::Conversion& expected) {
  const reference::Conversion converted = engine::Run(cipher, direction, input);
  // Both conversions are printed before the check aborts, so a failing input shows how they
  // differ.
  if (converted != expected) {
    std::cerr << "the engine gives " << converted << "\nthe reference    " << expected << '\n';
    FUZZ_CHECK(converted == expected);
  }
  // Input that trims to nothing must give true with no output, checked apart from the reference.
  if (reference::Trim(input).empty()) FUZZ_CHECK(converted.result && converted.output.empty());
  return {converted.output, converted.result};
}

Added CheckNisendokaEncryption(const clConvCodeNisendoka& cipher, std::string_view delimiter,
                               const std::string& plainText) {
  const Added added = RunChecked(cipher, engine::Direction::kEncrypt, plainText,
                                 reference::NisendokaEncrypt(plainText, delimiter));
  FUZZ_CHECK(IsChantText(added.text, delimiter));
  FUZZ_CHECK(engine::RunCells(cipher, plainText) == reference::NisendokaEncryptCells(plainText));
  return added;
}

Added CheckNisendokaDecryption(const clConvCodeNisendoka& cipher, std::string_view delimiter,
                               const std::string& cipherText) {
  const Added added = RunChecked(cipher, engine::Direction::kDecrypt, cipherText,
                                 reference::NisendokaDecrypt(cipherText, delimiter));
  FUZZ_CHECK(IsMadeOfNisendokaTableCharacters(added.text));
  // The decrypted text must already be in its final form: turning it into katakana with large
  // vowels must change nothing.
  FUZZ_CHECK(kana::LargeVowels(kana::Katakana(added.text), false) == added.text);
  return added;
}

Added CheckSorobanEncryption(const clConvCodeSoroban& cipher, const std::string& plainText) {
  const Added added = RunChecked(cipher, engine::Direction::kEncrypt, plainText,
                                 reference::SorobanEncrypt(plainText));
  FUZZ_CHECK(IsMadeOfSorobanCodes(added.text));
  return added;
}

Added CheckSorobanDecryption(const clConvCodeSoroban& cipher, const std::string& cipherText) {
  const Added added = RunChecked(cipher, engine::Direction::kDecrypt, cipherText,
                                 reference::SorobanDecrypt(cipherText));
  FUZZ_CHECK(IsMadeOfSorobanTableKana(added.text));
  FUZZ_CHECK(kana::LargeVowels(kana::Hiragana(added.text), true) == added.text);
  return added;
}

bool CheckNisendokaRoundTrip(const clConvCodeNisendoka& cipher, const std::string& plainText) {
  const Added cipherText = CheckNisendokaEncryption(cipher, kNisendokaDelimiter.view(), plainText);
  // When a piece of the plain text fails to encrypt, the cipher text is not decrypted, and the
  // false tells the caller so.
  if (!cipherText.result) return false;
  const Added back = CheckNisendokaDecryption(cipher, kNisendokaDelimiter.view(), cipherText.text);
  FUZZ_CHECK(back.result);
  // Decryption writes katakana with large vowels, so the trimmed plain text is put in that form
  // before the two are compared.
  FUZZ_CHECK(back.text == kana::LargeVowels(kana::Katakana(reference::Trim(plainText)), false));
  return true;
}

bool CheckSorobanRoundTrip(const clConvCodeSoroban& cipher, const std::string& plainText) {
  const Added cipherText = CheckSorobanEncryption(cipher, plainText);
  if (!cipherText.result) return false;
  const Added back = CheckSorobanDecryption(cipher, cipherText.text);
  FUZZ_CHECK(back.result);
  FUZZ_CHECK(back.text == kana::LargeVowels(kana::Hiragana(reference::Trim(plainText)), true));
  return true;
}

std::string NisendokaTableText(std::string_view picks) {
  return Picked(NisendokaTexts(), picks);
}

std::string SorobanTableText(std::string_view picks) {
  return Picked(SorobanTexts(), picks);
}

}  // namespace fuzz
