#pragma once

#include <array>
#include <cstddef>

#include "cipher/ConversionSink.h"

namespace cp932 {

// A sink that takes code page 932 output and hands it on as UTF-8 to another sink, a block at a
// time; skipped pieces pass through untouched. A two-byte character cut by the end of a block is
// kept until its second byte comes.
class Utf8Sink : public ConversionSink {
 public:
  explicit Utf8Sink(ConversionSink& next);
  Utf8Sink(const Utf8Sink&) = delete;
  Utf8Sink& operator=(const Utf8Sink&) = delete;

  void Skip(std::size_t offset, std::size_t length) override { next_.Skip(offset, length); }

  // Hands on every whole character written so far.
  void Flush() { Transcode(true); }
  // Hands on everything: the output has ended, and a first byte without its second is U+FFFD.
  void Finish() { Transcode(false); }

 protected:
  void Grow(std::size_t) override { Transcode(true); }

 private:
  void Transcode(bool more);

  ConversionSink& next_;
  std::array<char, 1 << 14> block_;
};

}  // namespace cp932
