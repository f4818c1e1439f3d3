#include "cli/WholeText.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>

#include "codepage/Cp932.h"

namespace {

// Where the byte next occurs at or after `from`, or the end.
std::size_t Next(std::string_view text, std::size_t from, char byte) {
  const void* found = std::memchr(text.data() + from, byte, text.size() - from);
  return found == nullptr ? text.size()
                          : static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
}

}  // namespace

std::string Cp932WithWindowLineBreaks(std::string_view utf8) {
  // Room for the usual case, where no character grows: every break may become two bytes.
  std::size_t breaks = 0;
  for (const char byte : {'\n', '\r'})
    for (std::size_t at = Next(utf8, 0, byte); at < utf8.size(); at = Next(utf8, at + 1, byte))
      ++breaks;
  std::string cp932;
  cp932.reserve(utf8.size() + breaks + 16);  // and the slack that each conversion asks for
  // The next LF and the next CR, each searched for again only once it has been passed.
  std::size_t feed = Next(utf8, 0, '\n'), carriageReturn = Next(utf8, 0, '\r');
  for (std::size_t pos = 0;;) {
    const std::size_t end = std::min(feed, carriageReturn);
    cp932::AppendFromUtf8(utf8.substr(pos, end - pos), cp932);
    if (end == utf8.size()) return cp932;
    cp932 += "\r\n";
    pos = end + (end == carriageReturn && feed == end + 1 ? 2 : 1);  // CR LF is one break
    if (feed < pos) feed = Next(utf8, pos, '\n');
    if (carriageReturn < pos) carriageReturn = Next(utf8, pos, '\r');
  }
}
