#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "codepage/UserText.h"

// Tells on standard error where the pieces that could not be converted are, in the user's own
// terms and in the GNU way: the name of the input, the line counted from 1 as `wc -l` counts
// lines and the column in the user's characters of that line from 1, then the piece as the user
// wrote it. Pieces that touch are told as one. The first few are listed as they come, then how
// many more there were; so memory stays flat however many fail.
class FailureReport {
 public:
  // Where a text came from.
  struct Origin {
    std::string_view name;  // <stdin>, or <arg>; a name that lives as long as the report
    long line;              // of the text's first line, or the argument's number
    bool countsLines;  // whether the text's lines are counted (standard input), or its place is
                       // the argument's number and the character in it
  };

  // A piece as it is told: where it came from, its line and column, the user's characters (in the
  // text given to Begin), and the line that tells it (empty once the first few have been listed).
  struct Place {
    std::string_view name;
    long line;
    long column;
    cp932::UserRange range;
    std::string message;
  };
  using Listener = std::function<void(const Place&)>;

  FailureReport() = default;
  // Hands every piece to `listener` in place of standard error (tests and fuzz targets).
  explicit FailureReport(Listener listener) : listener_(std::move(listener)) {}

  // The text that the next pieces lie in, once the pieces of the one before have been told
  // (Flush). It must live until then.
  void Begin(const Origin& origin, const cp932::UserText& text);

  // The offsets of the next pieces count from this byte of the text's engine bytes (where the
  // line that is being converted begins).
  void From(std::size_t engineOffset) { base_ = engineOffset; }

  // The piece of the engine's bytes at `offset`, `length` bytes long, could not be converted. It
  // is told once the next piece does not touch it, or at Flush().
  void Skip(std::size_t offset, std::size_t length);

  // Tells the piece held back.
  void Flush();

  bool Empty() const { return count_ == 0 && !held_; }

  // Tells the piece held back, and how many pieces were not listed (only on standard error).
  void Finish();

 private:
  static constexpr long kListed = 20;

  void Tell(const cp932::UserRange& range);
  std::string Message(const Place& place) const;  // as standard error shows it

  Listener listener_;
  Origin origin_{};
  const cp932::UserText* text_ = nullptr;
  std::optional<cp932::UserPlaces> places_;
  std::size_t base_ = 0;
  std::optional<cp932::UserRange> held_;  // the last piece, which the next may touch
  long count_ = 0;
};
