#pragma once

#include <cstddef>
#include <string_view>

#include "cipher/ConversionSink.h"

// Hands every line of the lines to onLine(text, terminator): the text without its terminator, and
// the terminator, "\n", "\r\n", or empty for a last line without one.
template <class OnLine>
void ForEachLine(std::string_view lines, OnLine&& onLine) {
  while (!lines.empty()) {
    const std::size_t feed = lines.find('\n');
    if (feed == std::string_view::npos) return onLine(lines, std::string_view());
    const std::size_t end = feed > 0 && lines[feed - 1] == '\r' ? feed - 1 : feed;
    onLine(lines.substr(0, end), lines.substr(end, feed + 1 - end));
    lines.remove_prefix(feed + 1);
  }
}

// A text converted line by line: convertLine(text, offset) converts each line without its line
// break, `offset` being where the line starts in `lines`; the line break then follows the line's
// conversion into the sink as it was, so that the output has the same lines and converting it back
// gives the text again. A line break is never a piece that fails. afterLine() runs after each line
// and its break. True when every line converted.
template <class ConvertLine, class AfterLine>
bool ConvertEachLine(std::string_view lines, ConversionSink& sink, ConvertLine&& convertLine,
                     AfterLine&& afterLine) {
  bool converted = true;
  ForEachLine(lines, [&](std::string_view text, std::string_view terminator) {
    converted =
        convertLine(text, static_cast<std::size_t>(text.data() - lines.data())) && converted;
    sink.Write(terminator);
    afterLine();
  });
  return converted;
}
