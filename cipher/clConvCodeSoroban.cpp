#include "cipher/clConvCodeSoroban.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "cipher/SorobanCodeTable.h"
#include "text/cls_Trim.h"

namespace {

constexpr std::size_t kPiece = 2;

constexpr bool EveryKanaIsOnePiece() {
  for (const SorobanCodeEntry* row = SorobanCodeTable; !row->kana.empty(); ++row)
    if (row->kana.view().size() != kPiece) return false;
  return true;
}
static_assert(EveryKanaIsOnePiece(), "decryption writes every kana as one two-byte piece");

// Both directions cut the trimmed text into two-byte pieces, the last one a single byte when the
// length is odd, and turn each piece into two bytes or, where it has no row, into nothing. No
// single byte has a row. The output is written a run of pieces at a time into room reserved for
// the whole run, since no run writes more than it reads.
template <class ConvertPiece>
bool ConvertPieces(std::string_view input, ConversionSink& sink, ConvertPiece convertPiece) {
  const std::string_view text = cls_Trim().TrimView(input);
  const std::size_t start = static_cast<std::size_t>(text.data() - input.data());
  const std::size_t whole = text.size() / kPiece * kPiece;
  bool result = true;
  for (std::size_t pos = 0; pos < whole;) {
    const std::size_t runEnd = std::min(whole, pos + ConversionSink::kMinimumRoom);
    char* const out = sink.Reserve(runEnd - pos);
    std::size_t written = 0;
    for (; pos < runEnd; pos += kPiece) {
      if (convertPiece(text.data() + pos, out + written)) {
        written += kPiece;
      } else {
        sink.Skip(start + pos, kPiece);
        result = false;
      }
    }
    sink.Advance(written);
  }
  if (whole < text.size()) {
    sink.Skip(start + whole, 1);
    result = false;
  }
  return result;
}

}  // namespace

bool clConvCodeSoroban::EncryptTo(std::string_view plainText, ConversionSink& sink) const {
  const KanaIndex<SorobanCodeEntry>& index = SorobanIndexByKana();
  return ConvertPieces(plainText, sink, [&index](const char* piece, char* out) {
    const SorobanCodeEntry* row = index.FindKana(piece);
    if (row == nullptr) return false;
    // As "%02d" writes it; every code has at most two digits.
    out[0] = static_cast<char>('0' + row->code / 10);
    out[1] = static_cast<char>('0' + row->code % 10);
    return true;
  });
}

bool clConvCodeSoroban::DecryptTo(std::string_view cipherText, ConversionSink& sink) const {
  const SorobanDigitIndex& index = SorobanDigitIndex::Get();
  return ConvertPieces(cipherText, sink, [&index](const char* piece, char* out) {
    const SorobanCodeEntry* row = index.Find(piece);
    if (row == nullptr) return false;
    row->kana.view().copy(out, kPiece);
    return true;
  });
}
