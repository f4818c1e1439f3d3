#include "cli/LineReader.h"

#include <utility>

LineReader::LineReader(Source source, std::size_t blockSize)
    : source_(std::move(source)), blockSize_(blockSize == 0 ? 1 : blockSize) {}

bool LineReader::Next(std::string_view& lines) {
  std::size_t scanned = start_;  // no line feed from here on has been handed out
  for (;;) {
    const std::size_t feed = std::string_view(buffer_).substr(scanned).rfind('\n');
    if (feed != std::string_view::npos) {
      const std::size_t end = scanned + feed + 1;
      lines = std::string_view(buffer_).substr(start_, end - start_);
      start_ = end;
      return true;
    }
    if (ended_) break;
    // Drop the lines already handed out, then read a block behind the unfinished one.
    buffer_.erase(0, start_);
    scanned = buffer_.size();
    start_ = 0;
    buffer_.resize(scanned + blockSize_);
    const std::size_t got = source_(buffer_.data() + scanned, blockSize_);
    buffer_.resize(scanned + got);
    ended_ = got == 0;
  }
  if (start_ == buffer_.size()) return false;
  lines = std::string_view(buffer_).substr(start_);
  start_ = buffer_.size();
  return true;
}
