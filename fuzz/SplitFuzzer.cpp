// cls_CommonString: a length byte (modulo 16), the delimiter, then the text. The pieces, and where
// they stand in the text, are those of the reference loop that replaces every delimiter by a space
// and then reads the words; they hold no white space and, for a delimiter that can be replaced, no
// whole delimiter.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/Check.h"
#include "fuzz/FuzzInput.h"
#include "tests/ReferenceText.h"
#include "text/cls_CommonString.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const std::string delimiter = input.TakeCounted(16);
  const std::string text = input.Rest();

  const cls_CommonString strings;
  const std::vector<std::string> pieces = strings.Split(text, delimiter);
  FUZZ_CHECK(pieces == reference::Split(text, delimiter));
  const bool replaces = !delimiter.empty() && delimiter != " ";
  for (const std::string& piece : pieces) {
    FUZZ_CHECK(!piece.empty());
    for (const char c : piece) FUZZ_CHECK(!cls_CommonString::IsWhiteSpace(c));
    if (replaces) FUZZ_CHECK(piece.find(delimiter) == std::string::npos);
  }

  // The views are the same pieces, in their places in the text.
  std::vector<reference::Token> viewed;
  strings.ForEachPiece(text, delimiter, [&](std::string_view piece) {
    viewed.push_back({std::string(piece), static_cast<std::size_t>(piece.data() - text.data())});
  });
  FUZZ_CHECK(viewed == reference::SplitTokens(text, delimiter));
  return 0;
}
