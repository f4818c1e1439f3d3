/*
 * Computes, with plain loops, the output, result flag and skipped byte ranges for both ciphers'
 * encryption and decryption, so tests can compare the engine against them. Each operation trims
 * the input and adds the count of removed leading spaces to every skipped offset, so places refer
 * to the untrimmed text. The abacus cipher converts two-byte pieces through ConvertPieces. The
 * chant cipher encrypts to cells and writes them as chant characters, and it decrypts by turning
 * tokens into cells and pairing each prefix cell with the cell after it.
 */
#include "tests/ReferenceCiphers.h"

#include <cstdio>
#include <iomanip>

#include "cipher/NisendokaCodeTable.h"
#include "tests/ReferenceCp932.h"
#include "tests/ReferenceText.h"
#include "tests/TableWalks.h"

namespace reference {
namespace {

// The chant characters of dots 1 to 6: 南無阿弥陀仏.
const std::vector<std::string> kChant = {"\x93\xEC", "\x96\xB3", "\x88\xA2",
                                         "\x96\xED", "\x91\xC9", "\x95\xA7"};

// ゃ ゅ ょ ャ ュ ョ: a kana followed by one of these is read as a contracted pair.
const std::string_view kSmallKana[6] = {"\x82\xE1", "\x82\xE3", "\x82\xE5",
                                        "\x83\x83", "\x83\x85", "\x83\x87"};

// A row's prefix is written before its main cell only when it shares a bit with this mask.
constexpr unsigned char kPrefixDots = 0x38;  // dots 4, 5 and 6

// How many bytes Trim removes from the start of the text: where the trimmed text begins in it.
std::size_t TrimmedOffset(std::string_view text) {
  // Trim strips the right side first, so the difference is the count of leading spaces: for "  あ "
  // TrimRight leaves 4 bytes and Trim leaves 2, giving 2.
  return TrimRight(text).size() - Trim(text).size();
}

bool IsSmallKana(std::string_view bytes) {
  for (const std::string_view small : kSmallKana)
    if (bytes == small) return true;
  return false;
}

// A cell that some row carries as its prefix.
bool IsPrefixCell(unsigned char cell) {
  // A cell of 0x00 is never a prefix, whatever the rows hold; otherwise any row whose prefix
  // equals the cell makes it one.
  return cell != 0x00 && walk::FirstRow(NisendokaCodeTable, [&](const NisendokaCodeEntry& row) {
                           return row.prefix == cell;
                         }) != nullptr;
}

// Two-byte pieces of the trimmed text, each converted on its own or skipped.
template <class ConvertPiece>
Conversion ConvertPieces(std::string_view input, ConvertPiece convertPiece) {
  const std::string text = Trim(input);
  const std::size_t start = TrimmedOffset(input);
  Conversion conversion;
  // Steps of two bytes over the trimmed text, so an inner space shifts every later piece. For "  あ
  // い" (start 2), the pieces at trimmed positions 2 and 4 are a space with a lead byte and a lone
  // trail byte, skipped as {4, 2} and {6, 1}.
  for (std::size_t pos = 0; pos < text.size(); pos += 2) {
    const std::string piece = text.substr(pos, 2);
    // A failing piece appends nothing, clears the result and is recorded at its place in the
    // untrimmed input.
    if (!convertPiece(piece, conversion.output)) {
      conversion.result = false;
      conversion.skipped.push_back({start + pos, piece.size()});
    }
  }
  return conversion;
}

std::ostream& operator<<(std::ostream& os, const std::vector<Piece>& skipped) {
  os << "[";
  for (const Piece& piece : skipped) os << " " << piece.offset << "+" << piece.length;
  return os << " ]";
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const Conversion& conversion) {
  os << (conversion.result ? "true" : "false") << " \"" << ToUtf8(conversion.output) << "\" (";
  // Hex bytes, so output that ToUtf8 renders as U+FFFD can still be told apart.
  for (std::size_t i = 0; i < conversion.output.size(); ++i)
    os << (i == 0 ? "" : " ") << std::hex << std::setw(2) << std::setfill('0')
       << static_cast<unsigned>(static_cast<unsigned char>(conversion.output[i]));
  return os << std::dec << ") skipped " << conversion.skipped;
}

std::ostream& operator<<(std::ostream& os, const CellConversion& conversion) {
  os << (conversion.result ? "true" : "false") << " cells (";
  for (std::size_t i = 0; i < conversion.cells.size(); ++i)
    os << (i == 0 ? "" : " ") << std::hex << std::setw(2) << std::setfill('0')
       << static_cast<unsigned>(conversion.cells[i]);
  return os << std::dec << ") skipped " << conversion.skipped;
}

Conversion SorobanEncrypt(std::string_view plainText) {
  return ConvertPieces(plainText, [](const std::string& piece, std::string& output) {
    const SorobanCodeEntry* row = walk::SorobanByKana(piece);
    if (row == nullptr) return false;
    char code[8];
    // At least two digits, so code 3 becomes "03", the width of the pieces SorobanDecrypt reads.
    std::snprintf(code, sizeof code, "%02d", row->code);
    output += code;
    return true;
  });
}

Conversion SorobanDecrypt(std::string_view cipherText) {
  return ConvertPieces(cipherText, [](const std::string& piece, std::string& output) {
    const SorobanCodeEntry* row = walk::SorobanByDigits(piece);
    if (row == nullptr) return false;
    output += Trim(row->kana.view());
    return true;
  });
}

CellConversion NisendokaEncryptCells(std::string_view plainText) {
  const std::string text = Trim(plainText);
  const std::size_t start = TrimmedOffset(plainText);
  CellConversion conversion;
  for (std::size_t pos = 0; pos < text.size();) {
    // A unit is four bytes only when four bytes remain and the second two are a small kana; if
    // that pair has no row, all four bytes are skipped together, as "アャイ" gives {0, 4}.
    const bool pair = pos + 4 <= text.size() && IsSmallKana(text.substr(pos + 2, 2));
    const std::string unit = text.substr(pos, pair ? 4 : 2);
    if (const NisendokaCodeEntry* row = walk::NisendokaByKana(unit)) {
      if (row->prefix & kPrefixDots) conversion.cells.push_back(row->prefix);
      conversion.cells.push_back(row->cell);
    } else {
      conversion.result = false;
      conversion.skipped.push_back({start + pos, unit.size()});
    }
    pos += pair ? 4 : 2;
  }
  return conversion;
}

std::string WriteCells(const std::vector<unsigned char>& cells,
                       const std::vector<std::string>& dots, std::string_view delimiter) {
  std::string written;
  for (const unsigned char cell : cells) {
    // Bit k is dot k+1, so 0x03 writes dots[0] then dots[1]; a cell of 0 writes only the
    // delimiter.
    for (unsigned dot = 0; dot < 6; ++dot)
      if (cell & (1u << dot)) written += dots[dot];
    written += delimiter;
  }
  return written;
}

Conversion NisendokaEncrypt(std::string_view plainText, std::string_view delimiter) {
  const CellConversion cells = NisendokaEncryptCells(plainText);
  return {WriteCells(cells.cells, kChant, delimiter), cells.result, cells.skipped};
}

namespace {

unsigned char CellOf(const std::string& token) {
  unsigned char cell = 0x00;
  // Each chant character found anywhere in the token sets its dot, regardless of order or count; a
  // token with none of them gives 0.
  for (unsigned dot = 0; dot < 6; ++dot)
    if (token.find(kChant[dot]) != std::string::npos) cell |= static_cast<unsigned char>(1u << dot);
  return cell;
}

}  // namespace

std::vector<unsigned char> Cells(std::string_view cipherText, std::string_view delimiter) {
  std::vector<unsigned char> cells;
  // Trims and splits exactly as NisendokaDecrypt does, so its cells line up one to one with that
  // function's tokens.
  for (const Token& token : SplitTokens(Trim(cipherText), delimiter))
    cells.push_back(CellOf(token.text));
  return cells;
}

Conversion NisendokaDecrypt(std::string_view cipherText, std::string_view delimiter) {
  const std::size_t start = TrimmedOffset(cipherText);
  const std::vector<Token> tokens = SplitTokens(Trim(cipherText), delimiter);
  const std::vector<unsigned char> cells = Cells(cipherText, delimiter);  // one for each token

  Conversion conversion;
  // Tokens first to last, as one piece of the input.
  const auto skip = [&](std::size_t first, std::size_t last) {
    // The piece runs from the first token's start to the last token's end, delimiter included:
    // tokens at 0 and 4, two bytes each, give {start, 6}.
    conversion.result = false;
    conversion.skipped.push_back(
        {start + tokens[first].offset,
         tokens[last].offset + tokens[last].text.size() - tokens[first].offset});
  };
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const std::size_t first = i;
    const bool hasPrefix = IsPrefixCell(cells[i]);
    // A prefix uses up the next cell as its main cell, even if that cell is also a prefix; the
    // loop's ++i then moves past both.
    if (hasPrefix) ++i;
    if (i == cells.size()) {  // a prefix with no main cell after it
      skip(first, first);
      break;
    }
    // A missing row skips every token the unit used.
    const NisendokaCodeEntry* row = hasPrefix ? walk::NisendokaByCells(cells[first], cells[i])
                                              : walk::NisendokaByCell(cells[i]);
    if (row != nullptr)
      conversion.output += Trim(row->kana.view());
    else
      skip(first, i);
  }
  return conversion;
}

Conversion ExecuteConversion(int cipherKind, int direction, std::string_view input) {
  const std::string_view delimiter = "\x81\x41";  // 、
  if (direction == 0)
    return cipherKind == 0 ? NisendokaEncrypt(input, delimiter) : SorobanEncrypt(input);
  if (direction == 1)
    return cipherKind == 0 ? NisendokaDecrypt(input, delimiter) : SorobanDecrypt(input);
  // Any other direction gives empty output, false and no skipped pieces.
  return {"", false, {}};
}

}  // namespace reference
