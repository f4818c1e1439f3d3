/*
 * Trims one-byte spaces and splits text into tokens, keeping each token's byte offset in the
 * unsplit text so decryption can report skipped places.
 */
#include "tests/ReferenceText.h"

#include <numeric>

namespace reference {
namespace {

bool IsWhiteSpace(char c) {
  // These are the six bytes std::isspace accepts in the C locale, fixed here so that no locale
  // changes the split.
  return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == ' ';
}

}  // namespace

std::string TrimLeft(std::string_view text) {
  std::string s(text);
  std::size_t n = s.size();
  // Only 0x20 is removed; tabs and line breaks stay.
  while (n != 0 && s[0] == ' ') {
    s.erase(0, 1);
    --n;
  }
  return s;
}

std::string TrimRight(std::string_view text) {
  std::string s(text);
  std::size_t n = s.size();
  while (n != 0 && s[n - 1] == ' ') {
    s.erase(n - 1);
    --n;
  }
  return s;
}

std::string Trim(std::string_view text) {
  return TrimLeft(TrimRight(text));
}

std::vector<Token> SplitTokens(std::string_view text, std::string_view delimiter) {
  std::string s(text);
  // Where each byte of s came from in the text; a written space takes the place of the first byte
  // of its delimiter.
  std::vector<std::size_t> origin(s.size());
  std::iota(origin.begin(), origin.end(), std::size_t{0});
  const std::size_t n = delimiter.size();
  if (n != 0 && delimiter != " ") {
    // Each replacement shortens s by n − 1 bytes, or for a one-byte delimiter leaves a space the
    // search cannot match, so the loop ends. With " 、" in "南 、、無", the match is found twice at 2,
    // leaving origin as 0, 1, 2, 7, 8.
    for (std::size_t p = s.find(delimiter); p != std::string::npos; p = s.find(delimiter, p)) {
      s.replace(p, n, 1, ' ');
      origin.erase(origin.begin() + static_cast<std::ptrdiff_t>(p + 1),
                   origin.begin() + static_cast<std::ptrdiff_t>(p + n));
    }
  }
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsWhiteSpace(s[i])) ++i;
    const std::size_t start = i;
    while (i < s.size() && !IsWhiteSpace(s[i])) ++i;
    // Trailing white space leaves i equal to start, so no empty token is pushed.
    if (i > start) tokens.push_back({s.substr(start, i - start), origin[start]});
  }
  return tokens;
}

std::vector<std::string> Split(std::string_view text, std::string_view delimiter) {
  std::vector<std::string> pieces;
  for (Token& token : SplitTokens(text, delimiter)) pieces.push_back(std::move(token.text));
  return pieces;
}

}  // namespace reference
