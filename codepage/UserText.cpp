#include "codepage/UserText.h"

#include <algorithm>
#include <cstring>

#include "codepage/Cp932.h"
#include "codepage/Cp932Code.h"
#include "codepage/Cp932Tables.h"
#include "codepage/Transcode.h"
#include "codepage/Utf8.h"

namespace cp932 {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr char16_t kLineSeparator = 0x2028;
constexpr char16_t kParagraphSeparator = 0x2029;
constexpr std::size_t kCheckpointEvery = std::size_t{1} << 16;

// Where the byte next occurs at or after `from`, or the end.
std::size_t Next(std::string_view text, std::size_t from, char byte) {
  const void* found = std::memchr(text.data() + from, byte, text.size() - from);
  return found == nullptr ? text.size()
                          : static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
}

// Appends the conversion of text with every LF, CR LF and lone CR as CR LF, the runs between them
// converted by `append(run, out)`.
template <class Append>
void AppendWithCrLf(std::string_view text, std::string& out, Append append) {
  // Room for the usual case, where no character grows: every break may become two bytes.
  std::size_t breaks = 0;
  for (const char byte : {'\n', '\r'})
    for (std::size_t at = Next(text, 0, byte); at < text.size(); at = Next(text, at + 1, byte))
      ++breaks;
  out.reserve(out.size() + text.size() + breaks + 16);  // and the slack a conversion asks for
  // The next LF and the next CR, each searched for again only once it has been passed.
  std::size_t feed = Next(text, 0, '\n'), carriageReturn = Next(text, 0, '\r');
  for (std::size_t pos = 0;;) {
    const std::size_t end = std::min(feed, carriageReturn);
    append(text.substr(pos, end - pos), out);
    if (end == text.size()) return;
    out += kCrLf;
    const bool crThenLf = end == carriageReturn && end + 1 < text.size() && text[end + 1] == '\n';
    pos = end + (crThenLf ? 2 : 1);  // CR LF is one break
    if (feed < pos) feed = Next(text, pos, '\n');
    if (carriageReturn < pos) carriageReturn = Next(text, pos, '\r');
  }
}

// Whether every line break of the text is CR LF already.
bool OnlyCrLf(std::string_view text) {
  std::size_t feeds = 0;
  for (std::size_t at = Next(text, 0, '\n'); at < text.size(); at = Next(text, at + 1, '\n')) {
    if (at == 0 || text[at - 1] != '\r') return false;
    ++feeds;
  }
  std::size_t carriageReturns = 0;
  for (std::size_t at = Next(text, 0, '\r'); at < text.size(); at = Next(text, at + 1, '\r'))
    ++carriageReturns;
  return feeds == carriageReturns;
}

bool IsHighSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit < 0xDC00;
}
bool IsLowSurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit < 0xE000;
}

// The code point at `pos` of UTF-16 and how many units it takes; 〓 for a lone surrogate.
struct Utf16Character {
  char32_t codePoint;
  std::size_t length;
};
Utf16Character ReadUtf16(std::u16string_view utf16, std::size_t pos) {
  const char32_t unit = utf16[pos];
  if (IsHighSurrogate(unit) && pos + 1 < utf16.size() && IsLowSurrogate(utf16[pos + 1]))
    return {0x10000 + ((unit - 0xD800) << 10) + (utf16[pos + 1] - 0xDC00u), 2};
  if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) return {kGeta, 1};
  return {unit, 1};
}

bool IsUtf16LineBreak(char32_t unit) {
  return unit == '\n' || unit == '\r' || unit == kLineSeparator || unit == kParagraphSeparator;
}

}  // namespace

UserText UserText::FromUtf8(std::string_view utf8, LineBreaks lineBreaks) {
  UserText text;
  text.AssignUtf8(utf8, lineBreaks);
  return text;
}

UserText UserText::FromUtf16(std::u16string_view utf16) {
  UserText text;
  text.AssignUtf16(utf16);
  return text;
}

UserText UserText::FromCp932(std::string_view cp932, LineBreaks lineBreaks) {
  UserText text;
  text.AssignCp932(cp932, lineBreaks);
  return text;
}

UserText UserText::FromUtf8AsItIs(std::string_view utf8) {
  UserText text;
  text.AssignUtf8AsItIs(utf8);
  return text;
}

void UserText::AssignUtf8AsItIs(std::string_view utf8) {
  encoding_ = Encoding::kUtf8;
  lineBreaks_ = LineBreaks::kAsWritten;
  bytes_ = utf8;
  units_ = {};
  engine_.clear();
  engineIsUsers_ = true;
}

void UserText::AssignUtf8(std::string_view utf8, LineBreaks lineBreaks) {
  encoding_ = Encoding::kUtf8;
  lineBreaks_ = lineBreaks;
  bytes_ = utf8;
  units_ = {};
  engineIsUsers_ = false;
  engine_.clear();
  const auto append = [](std::string_view run, std::string& out) { AppendFromUtf8(run, out); };
  if (lineBreaks == LineBreaks::kCrLf)
    AppendWithCrLf(utf8, engine_, append);
  else
    append(utf8, engine_);
}

void UserText::AssignUtf16(std::u16string_view utf16) {
  encoding_ = Encoding::kUtf16;
  lineBreaks_ = LineBreaks::kCrLf;
  bytes_ = {};
  units_ = utf16;
  engineIsUsers_ = false;
  engine_.clear();
  // Never more than two bytes for a unit; the room is cut to what was written at the end.
  engine_.resize(2 * utf16.size());
  char* const out = engine_.data();
  std::size_t end = 0;
  Codes& codes = CodesOfCodePoints();
  for (std::size_t pos = 0; pos < utf16.size();) {
    const Utf16Character c = ReadUtf16(utf16, pos);
    pos += c.length;
    if (IsUtf16LineBreak(c.codePoint)) {
      if (c.codePoint == '\r' && pos < utf16.size() && utf16[pos] == '\n') ++pos;
      out[end++] = '\r';
      out[end++] = '\n';
      continue;
    }
    char32_t written = c.codePoint;
    if (pos < utf16.size() && IsSoundMark(utf16[pos]))
      if (const char32_t composed = Composed(c.codePoint, utf16[pos])) {
        written = composed;
        ++pos;
      }
    end += WriteBridgeCode(codes, written, out + end);
  }
  engine_.resize(end);
}

void UserText::AssignCp932(std::string_view cp932, LineBreaks lineBreaks) {
  encoding_ = Encoding::kCp932;
  lineBreaks_ = lineBreaks;
  bytes_ = cp932;
  units_ = {};
  engine_.clear();
  engineIsUsers_ = lineBreaks == LineBreaks::kAsWritten || OnlyCrLf(cp932);
  if (!engineIsUsers_)
    AppendWithCrLf(cp932, engine_, [](std::string_view run, std::string& out) { out += run; });
}

// What the walk takes as one step: one character of the user's, or a kana and the mark composed
// with it, or a CR LF; what it became in the engine's bytes; and whether it ends a line.
struct UserPlaces::Character {
  std::size_t units;
  std::size_t bytes;
  std::size_t characters;
  bool endsLine;
};

UserPlaces::UserPlaces(const UserText& text) : text_(text), checkpoints_{Place{}} {}

UserPlaces::Character UserPlaces::At(std::size_t pos) const {
  const bool crLf = text_.lineBreaks() == LineBreaks::kCrLf;
  Codes& codes = CodesOfCodePoints();
  switch (text_.encoding()) {
    case UserText::Encoding::kUtf16: {
      const std::u16string_view units = text_.Units();
      const Utf16Character c = ReadUtf16(units, pos);
      if (IsUtf16LineBreak(c.codePoint)) {
        const bool crThenLf =
            c.codePoint == '\r' && pos + 1 < units.size() && units[pos + 1] == '\n';
        return {crThenLf ? 2u : 1u, 2, crThenLf ? 2u : 1u, c.codePoint != '\r' || crThenLf};
      }
      const std::size_t after = pos + c.length;
      if (after < units.size() && IsSoundMark(units[after]))
        if (const char32_t composed = Composed(c.codePoint, units[after]))
          return {c.length + 1, BridgeLength(codes, composed), 2, false};
      return {c.length, BridgeLength(codes, c.codePoint), 1, false};
    }
    case UserText::Encoding::kUtf8: {
      const std::string_view bytes = text_.Bytes();
      const Utf8Character c = ReadUtf8(bytes.substr(pos));
      if (text_.EngineIsUsers())  // taken as it is
        return {c.length, c.length, 1, c.valid && c.codePoint == '\n'};
      if (!c.valid) return {1, BridgeLength(codes, kGeta), 1, false};
      if (c.codePoint == '\n') return {1, crLf ? 2u : 1u, 1, true};
      if (c.codePoint == '\r' && crLf) {
        const bool crThenLf = pos + 1 < bytes.size() && bytes[pos + 1] == '\n';
        return {crThenLf ? 2u : 1u, 2, crThenLf ? 2u : 1u, crThenLf};
      }
      const std::size_t after = pos + c.length;
      if (after < bytes.size()) {
        const Utf8Character mark = ReadUtf8(bytes.substr(after));
        if (mark.valid && IsSoundMark(mark.codePoint))
          if (const char32_t composed = Composed(c.codePoint, mark.codePoint))
            return {c.length + mark.length, BridgeLength(codes, composed), 2, false};
      }
      return {c.length, BridgeLength(codes, c.codePoint), 1, false};
    }
    case UserText::Encoding::kCp932: {
      const std::string_view bytes = text_.Bytes();
      if (bytes[pos] == '\n') return {1, crLf ? 2u : 1u, 1, true};
      if (bytes[pos] == '\r' && crLf) {
        const bool crThenLf = pos + 1 < bytes.size() && bytes[pos + 1] == '\n';
        return {crThenLf ? 2u : 1u, 2, crThenLf ? 2u : 1u, crThenLf};
      }
      const std::size_t length = ReadCp932(bytes.substr(pos)).length;
      return {length, length, 1, false};
    }
  }
  return {1, 1, 1, false};
}

void UserPlaces::Pass(Place& place, const Character& character) const {
  place.user += character.units;
  place.engine += character.bytes;
  place.character += character.characters;
  if (character.endsLine) {
    ++place.line;
    place.column = 1;
  } else {
    place.column += character.characters;
  }
}

void UserPlaces::MoveTo(std::size_t engine) {
  if (engine < cursor_.engine) {
    const auto after = std::upper_bound(
        checkpoints_.begin(), checkpoints_.end(), engine,
        [](std::size_t offset, const Place& place) { return offset < place.engine; });
    cursor_ = *(after - 1);  // the first checkpoint is the start
  }
  const std::size_t size = text_.Size();
  while (cursor_.user < size) {
    const Character c = At(cursor_.user);
    if (cursor_.engine + c.bytes > engine) break;
    Pass(cursor_, c);
    if (cursor_.engine >= checkpoints_.size() * kCheckpointEvery &&
        cursor_.engine > checkpoints_.back().engine)
      checkpoints_.push_back(cursor_);
  }
}

UserRange UserPlaces::Find(std::size_t begin, std::size_t end) {
  MoveTo(begin);
  // On from the first character to the one that holds the last byte.
  Place last = cursor_;
  const std::size_t size = text_.Size();
  std::size_t userEnd = cursor_.user;
  while (last.user < size) {
    const Character c = At(last.user);
    userEnd = last.user + c.units;
    if (last.engine + c.bytes >= end) break;
    Pass(last, c);
  }
  return {cursor_.user, userEnd, cursor_.line, cursor_.column, cursor_.character};
}

std::vector<UserRange> UserRangesOf(const UserText& text, std::span<const EngineRange> ranges) {
  std::vector<UserRange> found;
  UserPlaces places(text);
  for (const EngineRange& range : ranges) {
    const UserRange r = places.Find(range.begin, range.end);
    if (!found.empty() && Touches(found.back(), r))
      Join(found.back(), r);
    else
      found.push_back(r);
  }
  return found;
}

}  // namespace cp932
