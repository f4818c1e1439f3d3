#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// Cuts a Shift-JIS text into pieces at a delimiter and at white space alike.
class cls_CommonString {
 public:
  // The pieces in text order, none of them empty.
  std::vector<std::string> Split(const std::string& text, const std::string& delimiter) const;

  // Hands the pieces that Split returns to onPiece one by one, as views into the text, in one pass
  // and without copying them.
  template <class OnPiece>
  void ForEachPiece(std::string_view text, std::string_view delimiter, OnPiece&& onPiece) const;

  // The six bytes tab, line feed, vertical tab, form feed, carriage return and space.
  static constexpr bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

 private:
  // Whether the bytes at `pos` are the delimiter's.
  static bool StartsAt(std::string_view text, std::size_t pos, std::string_view delimiter) {
    if (delimiter.size() > text.size() - pos) return false;
    std::size_t same = 0;  // a loop, not a comparison of views, which would call memcmp
    while (same < delimiter.size() && text[pos + same] == delimiter[same]) ++same;
    return same == delimiter.size();
  }

  // The first byte at or after `from` that may end a piece: the delimiter's first byte, or a byte
  // below 0x21, among which are all six white space bytes; npos if there is none. Eight bytes at
  // a time, as pieces are short and a branch for every byte costs more than they do.
  static std::size_t NextBoundary(std::string_view text, std::size_t from, char first) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHigh = kOnes * 0x80;
    const std::uint64_t firsts = kOnes * static_cast<unsigned char>(first);
    std::size_t pos = from;
    for (; pos + sizeof(std::uint64_t) <= text.size(); pos += sizeof(std::uint64_t)) {
      std::uint64_t word;
      std::memcpy(&word, text.data() + pos, sizeof word);
      const std::uint64_t x = word ^ firsts;
      const std::uint64_t equal = ~(((x & ~kHigh) + ~kHigh) | x) & kHigh;  // exactly the zeros
      const std::uint64_t below = ~((word | kHigh) - kOnes * 0x21) & ~word & kHigh;
      if (const std::uint64_t found = equal | below) {
        const int bit = std::endian::native == std::endian::little ? std::countr_zero(found)
                                                                   : std::countl_zero(found);
        return pos + static_cast<std::size_t>(bit) / 8;
      }
    }
    for (; pos < text.size(); ++pos)
      if (text[pos] == first || static_cast<unsigned char>(text[pos]) < 0x21) return pos;
    return std::string_view::npos;
  }
};

// The pieces are the words of the text in which every delimiter has been replaced by one space,
// the search for the next delimiter starting again at that space, as often as one is found. The
// replacements are never carried out: the text is read once, from boundary to boundary. As every
// search starts at the space just written, no match overlaps another, and only a delimiter that
// begins with a space can match again right there, at the start of what follows. The empty
// delimiter and the space on its own would be replaced forever; the space would change nothing
// anyway, so with either of them the text is cut at white space only.
template <class OnPiece>
void cls_CommonString::ForEachPiece(std::string_view text, std::string_view delimiter,
                                    OnPiece&& onPiece) const {
  const bool replaces = !delimiter.empty() && delimiter != " ";
  const bool startsWithSpace = replaces && delimiter.front() == ' ';
  const std::string_view afterSpace = startsWithSpace ? delimiter.substr(1) : std::string_view();
  std::size_t start = 0;  // of the piece being read
  for (std::size_t pos = 0;;) {
    const std::size_t boundary = NextBoundary(text, pos, replaces ? delimiter.front() : ' ');
    if (boundary == std::string_view::npos) break;
    if (replaces && StartsAt(text, boundary, delimiter)) {
      pos = boundary + delimiter.size();
      while (startsWithSpace && StartsAt(text, pos, afterSpace)) pos += afterSpace.size();
    } else if (IsWhiteSpace(text[boundary])) {
      pos = boundary + 1;
    } else {
      pos = boundary + 1;  // not a boundary after all: the piece goes on
      continue;
    }
    if (boundary > start) onPiece(text.substr(start, boundary - start));
    start = pos;
  }
  if (start < text.size()) onPiece(text.substr(start));
}
