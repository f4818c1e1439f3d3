#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "cli/LineReader.h"

// A LineReader's source that gives `stream` in reads of at most `readSize` bytes, as a pipe does.
// The stream must outlive the source.
inline LineReader::Source ShortReads(std::string_view stream, std::size_t readSize) {
  return [stream, readSize, sent = std::size_t{0}](char* buffer, std::size_t capacity) mutable {
    const std::size_t n = std::min({capacity, readSize, stream.size() - sent});
    std::memcpy(buffer, stream.data() + sent, n);
    sent += n;
    return n;
  };
}
