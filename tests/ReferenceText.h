#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Trimming and splitting as their rules read, loop by loop, apart from the engine's own code.
namespace reference {

// The text without the one-byte spaces 0x20 at its start, at its end, or both (TrimRight first).
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
std::string Trim(std::string_view text);

// A piece of a split text, and where its first byte stands in that text.
struct Token {
  std::string text;
  std::size_t offset;
  bool operator==(const Token&) const = default;
};

// Every delimiter replaced by one space, the search for the next one starting again at that
// space; then the words between the six white space bytes. The empty delimiter and the space on
// its own are never replaced (the loop would not end), so that the text is cut at white space only.
std::vector<Token> SplitTokens(std::string_view text, std::string_view delimiter);
std::vector<std::string> Split(std::string_view text, std::string_view delimiter);

}  // namespace reference
