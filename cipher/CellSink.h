#pragma once

#include <cstddef>
#include <span>

// Where chant encryption hands the braille cells it produces, in input order and in blocks, and
// every piece of its input that has no cells, as the piece's byte range in that input. What
// becomes of the cells is the sink's matter: chant characters, braille patterns.
class CellSink {
 public:
  virtual ~CellSink() = default;

  virtual void Cells(std::span<const unsigned char> cells) = 0;
  virtual void Skip(std::size_t offset, std::size_t length) = 0;
};
