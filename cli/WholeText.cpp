#include "cli/WholeText.h"

#include <algorithm>
#include <cstddef>

#include "codepage/Cp932.h"

std::string Cp932WithWindowLineBreaks(std::string_view utf8) {
  // Room for the usual case, where no character grows: every break may become two bytes.
  const auto breaks = static_cast<std::size_t>(std::count(utf8.begin(), utf8.end(), '\n') +
                                               std::count(utf8.begin(), utf8.end(), '\r'));
  std::string cp932;
  cp932.reserve(utf8.size() + breaks + 2);  // and the slack that each conversion asks for
  for (;;) {
    const std::size_t end = utf8.find_first_of("\r\n");
    cp932::AppendFromUtf8(utf8.substr(0, end), cp932);
    if (end == std::string_view::npos) return cp932;
    cp932 += "\r\n";
    const bool crlf = utf8[end] == '\r' && end + 1 < utf8.size() && utf8[end + 1] == '\n';
    utf8.remove_prefix(end + (crlf ? 2 : 1));
  }
}
