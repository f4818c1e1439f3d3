#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The reading of a text in katakana, as braille transcription writes it, and for each piece of
// the reading the piece of the text it came from, so that a place in the reading can be shown on
// the user's own characters.
struct Reading {
  struct Piece {
    std::size_t readingBegin, readingEnd;  // bytes of `text`
    std::size_t sourceBegin, sourceEnd;    // bytes of the text that was read
  };

  std::string text;           // UTF-8
  std::vector<Piece> pieces;  // in order, end to end over `text`; what was dropped has none

  // The piece that holds the reading's byte at `offset`.
  const Piece& PieceAt(std::size_t offset) const;
};

// Reads Japanese text into katakana: MeCab finds the words and their readings; the long vowels
// of on readings become ー, the particles は and へ are written ワ and エ, kana and loanwords stay
// as written, spaces are dropped, and what has no reading stays as it is. Line breaks are kept.
class Reader {
 public:
  virtual ~Reader() = default;
  virtual Reading Read(std::string_view utf8) = 0;
};

// Why no reader could be made.
enum class ReaderMissing {
  kNothing,
  kDictionary,    // MeCab's dictionary (mecab-ipadic-utf8) or KANJIDIC (kanjidic) is not there
  kBuiltWithout,  // the program was built without readings
};

struct OpenedReader {
  std::unique_ptr<Reader> reader;  // null when something is missing
  ReaderMissing missing = ReaderMissing::kNothing;
};

// A reader on the dictionaries where the packages install them, or where the environment
// variables SORANAGI_MECAB_DICDIR (a MeCab dictionary folder, UTF-8) and SORANAGI_KANJIDIC (the
// KANJIDIC file) say.
OpenedReader OpenReader();

// The Debian packages that readings need at run time, for the messages that name them.
inline constexpr std::string_view kReadingPackages = "mecab-ipadic-utf8 kanjidic";
