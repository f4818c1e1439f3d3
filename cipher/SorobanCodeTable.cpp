/*
 * Indexes SorobanCodeTable by kana and by two-digit code, each built once on its first call and
 * keeping the first row for every key. So decryption by digits gives the row listed first for a
 * number.
 */
#include "cipher/SorobanCodeTable.h"

#include "cipher/KanaIndex.h"

namespace {

// The index by digits holds one slot for each two-digit number.
constexpr bool AllCodesHaveTwoDigits() {
  for (const SorobanCodeEntry* row = SorobanCodeTable; !row->kana.empty(); ++row)
    if (row->code > 99) return false;
  return true;
}
// rows_ has 100 slots, indexed by code without a check.
static_assert(AllCodesHaveTwoDigits());

}  // namespace

const KanaIndex<SorobanCodeEntry>& SorobanIndexByKana() {
  static const KanaIndex<SorobanCodeEntry> index(SorobanCodeTable);
  return index;
}

const SorobanCodeEntry* FindSorobanRowByKana(std::string_view kana) {
  return SorobanIndexByKana().Find(kana);
}

SorobanDigitIndex::SorobanDigitIndex() {
  for (const SorobanCodeEntry* row = SorobanCodeTable; !row->kana.empty(); ++row)
    if (rows_[row->code] == nullptr) rows_[row->code] = row;
}

const SorobanDigitIndex& SorobanDigitIndex::Get() {
  static const SorobanDigitIndex index;
  return index;
}

const SorobanCodeEntry* FindSorobanRowByDigits(std::string_view digits) {
  // Any other length gives nullptr; "11" finds the first row with code 11.
  return digits.size() == 2 ? SorobanDigitIndex::Get().Find(digits.data()) : nullptr;
}
