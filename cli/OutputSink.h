#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>

#include "cipher/ConversionSink.h"
#include "cli/FailureReport.h"

// Standard output failed; what() names the reason. Nothing more can be written.
class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The converter's output: written to a file descriptor in large blocks, each as soon as it is
// full; skipped pieces go to the failure report. A write that fails throws OutputError at once.
class OutputSink : public ConversionSink {
 public:
  OutputSink(int fd, FailureReport& failures);
  OutputSink(const OutputSink&) = delete;
  OutputSink& operator=(const OutputSink&) = delete;

  void Skip(std::size_t offset, std::size_t length) override { failures_.Skip(offset, length); }

  // Writes what the block holds.
  void Flush();

 protected:
  void Grow(std::size_t) override { Flush(); }

 private:
  static constexpr std::size_t kBlock = std::size_t{1} << 16;

  int fd_;
  FailureReport& failures_;
  std::unique_ptr<char[]> block_;
};
