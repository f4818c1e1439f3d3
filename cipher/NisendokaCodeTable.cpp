/*
 * Builds, on first use, indexes over NisendokaCodeTable by kana, by single cell and by prefix and
 * cell, and answers lookups through the free functions here. Each index keeps the first row met
 * for a key, so a lookup gives the row that a walk from the table's start would find.
 */
#include "cipher/NisendokaCodeTable.h"

namespace {

// The indexes by cells hold one slot for each six-dot cell.
constexpr bool AllCellsHaveSixDots() {
  for (const NisendokaCodeEntry* row = NisendokaCodeTable; !row->kana.empty(); ++row)
    if (row->cell >= NisendokaCellIndexes::kCells || row->prefix >= NisendokaCellIndexes::kCells)
      return false;
  return true;
}
// The cell arrays are indexed directly by cell and prefix bytes, so an out-of-range entry stops
// the build instead.
static_assert(AllCellsHaveSixDots());

}  // namespace

NisendokaCellIndexes::NisendokaCellIndexes() {
  for (const NisendokaCodeEntry* row = NisendokaCodeTable; !row->kana.empty(); ++row) {
    // Later rows with the same cell never replace the first.
    if (byCell_[row->cell] == nullptr) byCell_[row->cell] = row;
    auto& exact = byPrefixAndCell_[row->prefix][row->cell];
    if (exact == nullptr) exact = row;
    // A prefix of 0x00 marks a row with no prefix cell.
    if (row->prefix != 0x00) isPrefix_[row->prefix] = true;
  }
}

const NisendokaCellIndexes& NisendokaCellIndexes::Get() {
  // Made once, on the first call.
  static const NisendokaCellIndexes indexes;
  return indexes;
}

const KanaIndex<NisendokaCodeEntry>& NisendokaIndexByKana() {
  static const KanaIndex<NisendokaCodeEntry> index(NisendokaCodeTable);
  return index;
}

const NisendokaCodeEntry* FindNisendokaRowByKana(std::string_view kana) {
  return NisendokaIndexByKana().Find(kana);
}

const NisendokaCodeEntry* FindNisendokaRowByCell(unsigned char cell) {
  return NisendokaCellIndexes::Get().ByCell(cell);
}

const NisendokaCodeEntry* FindNisendokaRowByCells(unsigned char prefix, unsigned char cell) {
  return NisendokaCellIndexes::Get().ByCells(prefix, cell);
}

bool IsNisendokaPrefixCell(unsigned char cell) {
  return NisendokaCellIndexes::Get().IsPrefix(cell);
}
