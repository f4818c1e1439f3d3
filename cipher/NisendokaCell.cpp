/*
 * Builds two tables from the six chant characters, each on first use: the written text of each of
 * the 64 cells, and a 65,536-entry map from a two-byte key to its dot bit, which ReadCell reads.
 */
#include "cipher/NisendokaCell.h"

#include <array>
#include <cstddef>
#include <string>

namespace {

constexpr std::size_t kDots = std::size(ChantCharacters);

}  // namespace

std::string_view WrittenCell(unsigned char cell) {
  static const auto written = [] {
    std::array<std::string, 1 << kDots> all;
    for (std::size_t c = 0; c < all.size(); ++c)
      for (std::size_t dot = 0; dot < kDots; ++dot)
        if (c & (1u << dot)) all[c] += ChantCharacters[dot];
    return all;
  }();
  // Masking with 63 drops bits 6 and 7.
  return written[cell & (written.size() - 1)];
}

const std::array<unsigned char, 0x10000>& ChantDotOfPair() {
  static const auto dotOfPair = [] {
    std::array<unsigned char, 0x10000> dots{};
    for (std::size_t dot = 0; dot < kDots; ++dot) {
      const std::string_view c = ChantCharacters[dot];
      dots[KanaKey(c.data())] = static_cast<unsigned char>(1u << dot);
    }
    return dots;
  }();
  return dotOfPair;
}
