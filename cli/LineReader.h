#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "cipher/Lines.h"

// Reads a stream a block of whole lines at a time, holding no more than one block of input and the
// line that runs past it; so a text of many short lines costs one pass over each block, not a
// call for every line.
class LineReader {
 public:
  // Fills the buffer with up to capacity bytes and returns how many; 0 at the end of the input.
  using Source = std::function<std::size_t(char* buffer, std::size_t capacity)>;

  explicit LineReader(Source source, std::size_t blockSize = 1 << 16);

  // The next lines: one or more whole lines, each with its line feed, or at the end of the input
  // a last line without one. Valid until the next call; false at the end of the input.
  bool Next(std::string_view& lines);

 private:
  Source source_;
  std::size_t blockSize_;
  std::string buffer_;
  std::size_t start_ = 0;  // where the next line begins in buffer_
  bool ended_ = false;
};
