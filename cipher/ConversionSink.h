#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

// Where a conversion hands what it produces, in input order: its output, and every piece of its
// input that it could not convert, as the piece's byte range in that input.
//
// The output goes into a buffer that the sink lends: a conversion writes at Reserve() and moves on
// with Advance(), or copies with Write(). When the buffer is full the sink makes room (Grow): a
// sink that streams hands the block on and starts a new one, so output arrives in blocks of
// bounded size; a sink that keeps everything enlarges its buffer. So one scan writes to any output
// through the same few inlined instructions, as fmt's format_to does.
class ConversionSink {
 public:
  // Every sink lends at least this much room at once.
  static constexpr std::size_t kMinimumRoom = 256;

  virtual ~ConversionSink() = default;

  // Room for `size` bytes (at most kMinimumRoom) at the end of the output; they count once
  // Advance() says how many of them were written.
  char* Reserve(std::size_t size) {
    if (capacity_ - size_ < size) Grow(size);
    return data_ + size_;
  }
  void Advance(std::size_t written) { size_ += written; }

  // Appends bytes of any length, in as many blocks as they need.
  void Write(std::string_view bytes) {
    while (!bytes.empty()) {
      if (size_ == capacity_) Grow(1);
      const std::size_t part = std::min(bytes.size(), capacity_ - size_);
      std::memcpy(data_ + size_, bytes.data(), part);
      size_ += part;
      bytes.remove_prefix(part);
    }
  }

  // The piece of the input at `offset`, `length` bytes long, could not be converted and was
  // skipped. Pieces come in input order, but may come before the output of the pieces in front of
  // them has been handed on.
  virtual void Skip(std::size_t offset, std::size_t length) = 0;

 protected:
  // Makes room for at least `size` more bytes behind size_, by handing on or keeping what the
  // buffer holds, and lends the buffer again through Lend().
  virtual void Grow(std::size_t size) = 0;

  void Lend(char* data, std::size_t size, std::size_t capacity) {
    data_ = data;
    size_ = size;
    capacity_ = capacity;
  }
  char* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

// Appends the output to a string and lets skipped pieces go; what Encrypt and Decrypt write to.
// The string holds exactly the output once the sink is gone.
class StringSink : public ConversionSink {
 public:
  explicit StringSink(std::string& output) : output_(output) {
    Lend(output_.data(), output_.size(), output_.size());
  }
  ~StringSink() override { output_.resize(size()); }
  StringSink(const StringSink&) = delete;
  StringSink& operator=(const StringSink&) = delete;

  void Skip(std::size_t, std::size_t) override {}

 protected:
  void Grow(std::size_t size) override {
    const std::size_t used = this->size();
    output_.resize(std::max({used + size, 2 * output_.size(), kMinimumRoom}));
    Lend(output_.data(), used, output_.size());
  }

 private:
  std::string& output_;
};
