/*
 * Builds benchmark text from the kana column of a cipher's code table. Texts gathers each row's
 * kana up to the empty-kana terminator, and the picker draws among them uniformly with a seeded
 * Mersenne twister, so the same seed gives the same text.
 */
#include "bench/TableKana.h"

#include "cipher/ConversionCommand.h"
#include "cipher/NisendokaCodeTable.h"
#include "cipher/SorobanCodeTable.h"

namespace {

template <class Entry>
std::vector<std::string_view> Texts(const Entry* row) {
  std::vector<std::string_view> texts;
  for (; !row->kana.empty(); ++row) texts.push_back(row->kana.view());
  return texts;
}

}  // namespace

TableKanaPicker::TableKanaPicker(int cipherKind, unsigned seed)
    : kana_(cipherKind == kCipherNisendoka ? Texts(NisendokaCodeTable) : Texts(SorobanCodeTable)),
      random_(seed),
      pick_(0, kana_.size() - 1) {}

void TableKanaPicker::AppendTo(std::string& text, std::size_t bytes) {
  while (text.size() < bytes) text += kana_[pick_(random_)];
}

std::string RandomTableKana(int cipherKind, std::size_t bytes, unsigned seed) {
  std::string text;
  // Table texts are two or four bytes and AppendTo stops once `bytes` is reached, so it overshoots
  // by at most three bytes and this reserve avoids a reallocation.
  text.reserve(bytes + 4);
  TableKanaPicker(cipherKind, seed).AppendTo(text, bytes);
  return text;
}
