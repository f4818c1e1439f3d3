#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The one boundary between the user's text and the cipher engine: the code page 932 bytes that
// the engine converts, made from the user's text as the user gave it (UTF-8, UTF-16 or code page
// 932), and the way back from any range of those bytes to the user's own characters, with their
// line and column. Bytes that the bridge inserted (the CR it puts before an LF) or put in place of
// the user's (〓 for a character that code page 932 lacks, or for a byte that is not UTF-8) belong
// to the user's character they came from, so that a range is always shown as what the user wrote.
//
// Nothing is kept for each byte: the way back walks the user's text beside the bytes it made, from
// the place of the last range found (or from a checkpoint left every 64 KiB on the way), so that
// ranges asked for in order cost one walk over the text in all.
//
//   const cp932::UserText text = cp932::UserText::FromUtf16(boxText);  // the window's text box
//   ... the engine converts text.Engine(), its skipped pieces gathered in order as EngineRanges ...
//   for (const cp932::UserRange& r : cp932::UserRangesOf(text, skipped))
//     mark units [r.begin, r.end) of boxText;                // pieces that touch come as one
//
//   cp932::UserPlaces places(text);   // or one range at a time, as the pieces come:
//   const cp932::UserRange r = places.Find(offset, offset + length);  // r.line, r.column
//
// A UserText holds a view of the user's text, which must outlive it and every UserPlaces of it.
namespace cp932 {

// What the engine is given for the user's line breaks.
enum class LineBreaks {
  kAsWritten,  // the bytes as they are: LF, CR LF and CR stay what they are
  kCrLf,       // every LF, CR LF and lone CR is CR LF, as the window's text box joins its lines
};

// A range of the engine's bytes: the bytes of UserText::Engine() from begin up to end.
struct EngineRange {
  std::size_t begin;
  std::size_t end;
};

// A range of the user's text in its own code units (bytes of UTF-8 or code page 932, UTF-16 code
// units), always whole characters, and where it begins.
struct UserRange {
  std::size_t begin;
  std::size_t end;
  // The line of the first character, counted from 1 as `wc -l` counts lines: an LF ends a line (in
  // UTF-16 so do U+2028 and U+2029, the text box's line breaks); a lone CR does not.
  std::size_t line;
  std::size_t column;     // of the first character on its line, in characters from 1
  std::size_t character;  // of the first character in the whole text, from 1
};

class UserText {
 public:
  enum class Encoding { kUtf8, kUtf16, kCp932 };

  // UTF-8, as terminals and files have it. A character that code page 932 lacks (or has only as a
  // look-alike byte, as ¥ as \), and every byte that does not start a valid UTF-8 character,
  // becomes 〓 (0x81 0xAC), two bytes that no code table holds; a combining ゛ or ゜ is first
  // joined to the kana before it where that makes a character.
  static UserText FromUtf8(std::string_view utf8, LineBreaks lineBreaks);
  // UTF-16 as a text box holds it (QString's units, a browser's string): as UTF-8 is, with 〓 for
  // a lone surrogate; its line breaks, U+2029 and U+2028 as well as LF, CR LF and CR, become CR LF.
  static UserText FromUtf16(std::u16string_view utf16);
  // Code page 932 bytes, taken as they are but for the line breaks that `lineBreaks` asks for (and
  // not copied where they are already what it asks for).
  static UserText FromCp932(std::string_view cp932, LineBreaks lineBreaks);

  // UTF-8 that a reader of its own takes as it is, not as code page 932 (the converter's braille
  // patterns): the engine's bytes are the user's, and only the way back is of use.
  static UserText FromUtf8AsItIs(std::string_view utf8);

  // The same, into this object, which keeps the room that its bytes took before.
  void AssignUtf8(std::string_view utf8, LineBreaks lineBreaks);
  void AssignUtf16(std::u16string_view utf16);
  void AssignCp932(std::string_view cp932, LineBreaks lineBreaks);
  void AssignUtf8AsItIs(std::string_view utf8);

  // The code page 932 bytes for the engine.
  std::string_view Engine() const { return engineIsUsers_ ? bytes_ : std::string_view(engine_); }

  Encoding encoding() const { return encoding_; }
  LineBreaks lineBreaks() const { return lineBreaks_; }
  // The user's text: the bytes of UTF-8 or code page 932, or the units of UTF-16.
  std::string_view Bytes() const { return bytes_; }
  std::u16string_view Units() const { return units_; }
  std::size_t Size() const { return encoding_ == Encoding::kUtf16 ? units_.size() : bytes_.size(); }
  // Whether the engine's bytes are the user's own.
  bool EngineIsUsers() const { return engineIsUsers_; }

 private:
  Encoding encoding_ = Encoding::kUtf8;
  LineBreaks lineBreaks_ = LineBreaks::kAsWritten;
  std::string_view bytes_;
  std::u16string_view units_;
  std::string engine_;
  bool engineIsUsers_ = false;  // the engine takes the user's own bytes, and engine_ is not used
};

// Finds the user's characters that ranges of the engine's bytes came from.
class UserPlaces {
 public:
  explicit UserPlaces(const UserText& text);

  // The user's characters that bytes [begin, end) of the engine's came from: from the character
  // of the first byte to that of the last, whole (a range may begin or end inside a character,
  // after a one-byte character shifted the engine's two-byte frame). A range that begins before
  // the one found last walks again from the checkpoint before it. Needs begin < end <= the
  // engine's size.
  UserRange Find(std::size_t begin, std::size_t end);

 private:
  struct Place {
    std::size_t user = 0;    // code units of the user's text
    std::size_t engine = 0;  // bytes of the engine's
    std::size_t line = 1;
    std::size_t column = 1;
    std::size_t character = 1;
  };
  struct Character;  // one character of the user's, or those the engine takes as one

  Character At(std::size_t user) const;
  void Pass(Place& place, const Character& character) const;
  void MoveTo(std::size_t engine);

  const UserText& text_;
  Place cursor_;                    // at the start of a character of the user's
  std::vector<Place> checkpoints_;  // the first place at or after every 64 KiB of the engine's
};

// Whether a range of the user's text that comes after `before` touches or overlaps it, so that
// the two are one piece for the user; and that one piece.
inline bool Touches(const UserRange& before, const UserRange& after) {
  return after.begin <= before.end;
}
inline void Join(UserRange& before, const UserRange& after) {
  if (after.end > before.end) before.end = after.end;
}

// The user's characters of ranges of the engine's bytes given in order, those that touch joined.
std::vector<UserRange> UserRangesOf(const UserText& text, std::span<const EngineRange> ranges);

}  // namespace cp932
