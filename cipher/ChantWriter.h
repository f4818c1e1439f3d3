#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "cipher/CellSink.h"
#include "cipher/ConversionSink.h"
#include "cipher/NisendokaCell.h"

// The texts that chant cipher text is written with, in the encoding of the output: the character
// for each of the six dots, and the delimiter written after every cell.
struct ChantAlphabet {
  std::array<std::string_view, std::size(ChantCharacters)> dots;
  std::string_view delimiter;
};

// The alphabet of the engine's own code page 932 with the given delimiter.
ChantAlphabet Cp932ChantAlphabet(std::string_view delimiter);

// Writes every cell as the characters of its raised dots in dot order, followed by the delimiter,
// to a conversion sink; skipped pieces pass through. Built once for an alphabet, it can write any
// number of texts. Holds no more memory than a fixed table, whatever the delimiter's length.
class ChantWriter : public CellSink {
 public:
  // Throws std::invalid_argument for a dot character longer than kLongestDot bytes.
  ChantWriter(const ChantAlphabet& alphabet, ConversionSink& sink);

  void Cells(std::span<const unsigned char> cells) override;
  void Skip(std::size_t offset, std::size_t length) override { sink_.Skip(offset, length); }

  static constexpr std::size_t kLongestDot = 5;

 private:
  // Every written cell sits in a slot of the same width, so that it is copied as one fixed-size
  // block; only its own bytes count. With a short delimiter the slot holds the delimiter too.
  static constexpr std::size_t kSlot = 32;
  static constexpr std::size_t kCells = std::size_t{1} << std::size(ChantCharacters);

  ConversionSink& sink_;
  std::string_view delimiter_;
  bool delimiterInSlot_;
  std::array<char, kCells * kSlot> slots_{};
  std::array<unsigned char, kCells> sizes_{};
};
