/*
 * Writes the converter's output to a file descriptor through one 65536-byte block; Flush, which
 * Grow also calls once the block is full, writes the block out and lends it back empty.
 */
#include "cli/OutputSink.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/Messages.h"

OutputSink::OutputSink(int fd, FailureReport& failures)
    : fd_(fd), failures_(failures), block_(std::make_unique_for_overwrite<char[]>(kBlock)) {
  Lend(block_.get(), 0, kBlock);
}

void OutputSink::Flush() {
  const char* bytes = block_.get();
  std::size_t left = size();
  while (left > 0) {
    // A short write resumes where it stopped, and EINTR is retried; any other error throws
    // OutputError.
    const ssize_t written = write(fd_, bytes, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      throw OutputError(FromLocale(std::strerror(errno)));
    }
    bytes += written;
    left -= static_cast<std::size_t>(written);
  }
  Lend(block_.get(), 0, kBlock);
}
