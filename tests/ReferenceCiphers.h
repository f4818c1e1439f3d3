#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// The four operations of the two ciphers, and the conversion command, written plainly from their
// rules: table walks from the first row, "%02d" formatting, the replace-and-search split, a cell
// list without a limit. Each also records the pieces it skips, so that the engine's scans are
// measured against them on output, result and skipped pieces alike.
namespace reference {

// A piece of the input that could not be converted: its byte range in the text that was handed to
// the operation, before trimming.
struct Piece {
  std::size_t offset;
  std::size_t length;
  bool operator==(const Piece&) const = default;
};

struct Conversion {
  std::string output;
  bool result = true;
  std::vector<Piece> skipped;  // in input order
  bool operator==(const Conversion&) const = default;
};

// The result, the output as UTF-8 (code page 932 in the engine) and the skipped pieces.
std::ostream& operator<<(std::ostream& os, const Conversion& conversion);

// The abacus cipher: two-byte pieces of the trimmed text, the last one a single byte when the
// length is odd; a piece without a row is skipped.
Conversion SorobanEncrypt(std::string_view plainText);
Conversion SorobanDecrypt(std::string_view cipherText);

// The chant cipher's encryption: units of two bytes, of four where a small ゃゅょャュョ follows, or
// the last single byte; a unit without a row is skipped. Every cell is followed by the delimiter.
Conversion NisendokaEncrypt(std::string_view plainText, std::string_view delimiter);

// The same up to its cells, before they are written: the prefix cell, if any, and the main cell
// of every unit that has a row, in order.
struct CellConversion {
  std::vector<unsigned char> cells;
  bool result = true;
  std::vector<Piece> skipped;
  bool operator==(const CellConversion&) const = default;
};
std::ostream& operator<<(std::ostream& os, const CellConversion& conversion);
CellConversion NisendokaEncryptCells(std::string_view plainText);

// Every cell written as the texts of its raised dots (dots[0] for dot 1 to dots[5] for dot 6) in
// dot order, each cell followed by the delimiter.
std::string WriteCells(const std::vector<unsigned char>& cells,
                       const std::vector<std::string>& dots, std::string_view delimiter);

// The cell of each token of the trimmed text split at the delimiter: the dots of the chant
// characters that occur anywhere in the token's bytes.
std::vector<unsigned char> Cells(std::string_view cipherText, std::string_view delimiter);

// The chant cipher's decryption: a prefix cell takes the next cell as its main cell. What is
// skipped is a token whose cell has no row; a prefix token together with the token it used up as
// its main cell, where that pair has no row; a prefix token at the end.
Conversion NisendokaDecrypt(std::string_view cipherText, std::string_view delimiter);

// The conversion command: cipher kind 0 is the chant cipher with the delimiter 、, any other kind
// the abacus cipher; direction 0 encrypts, 1 decrypts, any other runs nothing and gives false.
Conversion ExecuteConversion(int cipherKind, int direction, std::string_view input);

}  // namespace reference
