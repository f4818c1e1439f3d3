#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "cipher/CellSink.h"
#include "cipher/ConversionSink.h"
#include "tests/ReferenceCiphers.h"

// A sink that keeps all that a conversion hands to it, in the form of the reference conversions.
// It lends the smallest room a sink may lend, each time in a fresh allocation of exactly that
// size, so that a scan that writes past the room it reserved, or keeps a pointer into a block
// after asking for more room, is caught by the address sanitizer, and every block boundary is
// crossed often.
class RecordingSink : public ConversionSink {
 public:
  RecordingSink() { LendNewBlock(); }
  RecordingSink(const RecordingSink&) = delete;
  RecordingSink& operator=(const RecordingSink&) = delete;

  void Skip(std::size_t offset, std::size_t length) override {
    recorded_.skipped.push_back({offset, length});
  }

  // What was handed over, with the operation's result.
  reference::Conversion Finish(bool result) {
    recorded_.output.append(data(), size());
    LendNewBlock();
    recorded_.result = result;
    return std::exchange(recorded_, {});
  }

 protected:
  void Grow(std::size_t size) override {
    if (size > kMinimumRoom) throw std::logic_error("RecordingSink: more room asked than lent");
    recorded_.output.append(data(), this->size());
    LendNewBlock();
  }

 private:
  void LendNewBlock() {
    block_ = std::make_unique<char[]>(kMinimumRoom);
    Lend(block_.get(), 0, kMinimumRoom);
  }

  std::unique_ptr<char[]> block_;
  reference::Conversion recorded_;
};

// A cell sink that keeps the cells and the skipped pieces that chant encryption hands to it.
class RecordingCellSink : public CellSink {
 public:
  void Cells(std::span<const unsigned char> cells) override {
    recorded_.cells.insert(recorded_.cells.end(), cells.begin(), cells.end());
  }
  void Skip(std::size_t offset, std::size_t length) override {
    recorded_.skipped.push_back({offset, length});
  }

  reference::CellConversion Finish(bool result) {
    recorded_.result = result;
    return std::exchange(recorded_, {});
  }

 private:
  reference::CellConversion recorded_;
};
