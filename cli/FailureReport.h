#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Tells on standard error where the pieces that could not be converted are, in the GNU way: the
// name of the input, the line counted from 1 and the column in characters of that line from 1,
// then the piece itself. The first few pieces are listed as they come, then how many more there
// were; so memory stays flat however many fail.
class FailureReport {
 public:
  enum class Encoding { kCp932, kUtf8 };  // of the text that the pieces' offsets count in

  struct Range {
    std::size_t offset;
    std::size_t length;
  };

  // The text that the next pieces lie in: where it came from (<stdin>, or <arg> with the
  // argument's number as its line), the number of its first line, whether its line feeds start
  // new lines, and its bytes.
  void Begin(std::string_view name, long line, bool countsLines, std::string_view text,
             Encoding encoding) {
    name_ = name;
    line_ = line;
    countsLines_ = countsLines;
    text_ = text;
    encoding_ = encoding;
    pos_ = 0;
    column_ = 1;
    sourceOf_ = nullptr;
  }

  // Until the next Begin, the pieces are told in bytes of another text made from that one (its
  // reading), and `sourceOf` gives the bytes of that one which a piece came from. Pieces that come
  // from the same characters are listed once.
  void TakePiecesFrom(std::function<Range(Range)> sourceOf) {
    sourceOf_ = std::move(sourceOf);
    lastSource_ = {text_.size(), 0};
  }

  // The piece of that text at `offset`, `length` bytes long, could not be converted.
  void Skip(std::size_t offset, std::size_t length);

  bool Empty() const { return count_ == 0; }

  // Tells how many pieces were not listed.
  void Finish() const;

 private:
  static constexpr long kListed = 20;

  // The length of the character at `pos` in the text.
  std::size_t CharacterLength(std::size_t pos) const;
  // Moves the place counted so far on to the character that holds `offset`.
  void MoveTo(std::size_t offset);
  // The piece as it can be shown on one line: printable characters as they are, the rest escaped.
  std::string Shown(std::string_view piece) const;

  std::string_view name_;  // a name that lives as long as the report
  bool countsLines_ = true;
  std::string_view text_;
  std::function<Range(Range)> sourceOf_;
  Range lastSource_{};
  Encoding encoding_ = Encoding::kCp932;
  std::size_t pos_ = 0;  // the start of the character at line_ and column_
  long line_ = 1;
  long column_ = 1;
  long count_ = 0;
};
