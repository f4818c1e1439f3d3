#include "cipher/clConvCodeNisendoka.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "cipher/ChantWriter.h"
#include "cipher/KanaIndex.h"
#include "cipher/KanaText.h"
#include "cipher/NisendokaCell.h"
#include "cipher/NisendokaCellDecoder.h"
#include "cipher/NisendokaCodeTable.h"
#include "text/cls_CommonString.h"
#include "text/cls_Trim.h"

namespace {

// A kana followed by one of these is read as a contracted pair, even where the pair has no row.
constexpr KanaText kContractingKana[] = {"ゃ", "ゅ", "ょ", "ャ", "ュ", "ョ"};

// Dots 4, 5 and 6: a prefix cell always raises one of them.
constexpr unsigned char kPrefixDots = 0x38;

constexpr std::size_t kKana = 2;
constexpr std::size_t kPair = 4;

// Cells are handed on in blocks of this many, or one more when a prefix comes last.
constexpr std::size_t kCellBlock = 4096;

// Whether the kana at `second` makes a contracted pair with the one before it: one bit for every
// two-byte key, set from the list above when compiling, so that the test is a single lookup.
bool IsContractingKana(const char* second) {
  static constexpr auto kContracting = [] {
    std::array<std::uint64_t, 0x10000 / 64> bits{};
    for (const KanaText& small : kContractingKana) {
      const std::uint16_t key = KanaKey(small.c_str());
      bits[key / 64] |= std::uint64_t{1} << (key % 64);
    }
    return bits;
  }();
  const std::uint16_t key = KanaKey(second);
  return (kContracting[key / 64] >> (key % 64)) & 1;
}

}  // namespace

bool clConvCodeNisendoka::EncryptCells(std::string_view plainText, CellSink& sink) const {
  const std::string_view text = cls_Trim().TrimView(plainText);
  const std::size_t start = static_cast<std::size_t>(text.data() - plainText.data());
  const KanaIndex<NisendokaCodeEntry>& index = NisendokaIndexByKana();
  const char* const bytes = text.data();
  constexpr char kNoKana[kKana] = {};  // stands for the kana after the end, which pairs with none
  std::array<unsigned char, kCellBlock + 2> block;
  // Written through this pointer alone, so that the compiler keeps the index in registers
  // rather than reading it again after every cell, as it would for bytes that might alias it.
  unsigned char* __restrict const cells = block.data();
  std::size_t count = 0;
  bool result = true;
  std::size_t pos = 0;
  while (pos + kKana <= text.size()) {
    const bool fourLeft = pos + kPair <= text.size();
    const char* second = fourLeft ? bytes + pos + kKana : kNoKana;
    const bool pair = fourLeft && IsContractingKana(second);
    const std::size_t unit = pair ? kPair : kKana;
    if (const NisendokaCodeEntry* row = index.FindKanaOrPair(bytes + pos, second, pair)) {
      cells[count] = row->prefix;  // kept only if it is a prefix, else overwritten by the cell
      count += (row->prefix & kPrefixDots) != 0;
      cells[count++] = row->cell;
      if (count >= kCellBlock) {
        sink.Cells({cells, count});
        count = 0;
      }
    } else {
      sink.Skip(start + pos, unit);
      result = false;
    }
    pos += unit;
  }
  if (count > 0) sink.Cells({cells, count});
  if (pos < text.size()) {  // a last single byte: no table text is one byte
    sink.Skip(start + pos, text.size() - pos);
    result = false;
  }
  return result;
}

bool clConvCodeNisendoka::EncryptTo(std::string_view plainText, ConversionSink& sink) const {
  ChantWriter writer(Cp932ChantAlphabet(delimiter_), sink);
  return EncryptCells(plainText, writer);
}

bool clConvCodeNisendoka::DecryptTo(std::string_view cipherText, ConversionSink& sink) const {
  // Every token is one cell, whatever else it holds.
  NisendokaCellDecoder decoder(sink);
  const std::array<unsigned char, 0x10000>& dotOfPair = ChantDotOfPair();
  cls_CommonString().ForEachPiece(
      cls_Trim().TrimView(cipherText), delimiter_, [&](std::string_view token) {
        decoder.Cell(ReadCell(token, dotOfPair),
                     static_cast<std::size_t>(token.data() - cipherText.data()), token.size());
      });
  return decoder.Finish();
}
