// The converter's input paths: a byte that chooses the cipher, the direction, the encoding and the
// mode (lines or --whole), one for the line reader's block size and one for the size of each read,
// then standard input. The text is read, converted and reported as soranagi-cli does, and every
// piece reported must be exactly a run of the user's characters that the reference says could not
// be converted, at the line and column counted plainly: the reference reads the user's characters
// with iconv, makes the engine's bytes of each on its own (a kana and a sound mark that ICU
// composes as one), runs the reference ciphers, and counts a character as failed where its bytes
// meet a skipped piece.
#include <fcntl.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cipher/ConversionCommand.h"
#include "cli/FailureReport.h"
#include "cli/LineReader.h"
#include "cli/Options.h"
#include "cli/OutputSink.h"
#include "cli/TextConverter.h"
#include "fuzz/Check.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/ShortReads.h"
#include "tests/ReferenceCiphers.h"
#include "tests/ReferenceCp932.h"

namespace {

constexpr std::size_t kLongestInput = 600;  // the reference reads character by character

// One character of the user's, or a kana and the mark composed with it, or a CR LF: its bytes in
// the user's text, the engine's bytes made of it, and how many characters it counts.
struct Group {
  std::size_t begin, end;
  std::string engine;
  std::size_t characters;
  bool lineBreak;
};

// The length of the character at `pos` as iconv reads the encoding.
std::size_t CharacterLength(std::string_view text, std::size_t pos, bool utf8) {
  if (utf8) {
    const std::u32string first = reference::DecodeUtf8(text.substr(pos, 4)).substr(0, 1);
    const std::string encoded = reference::EncodeUtf8(first);
    return text.substr(pos, encoded.size()) == encoded ? encoded.size() : 1;
  }
  if (reference::ToUtf8(text.substr(pos, 1)) != "\uFFFD") return 1;
  const std::string two = reference::ToUtf8(text.substr(pos, 2));
  return pos + 1 < text.size() && two != "\uFFFD" && reference::DecodeUtf8(two).size() == 1 ? 2 : 1;
}

std::string EngineBytes(std::string_view character, bool utf8) {
  return utf8 ? reference::FromUtf8(character) : std::string(character);
}

// The groups of a text as the engine is given it: its line breaks kept (lines) or CR LF (whole).
std::vector<Group> GroupsOf(std::string_view text, std::size_t offset, bool utf8, bool crLf) {
  std::vector<Group> groups;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t length = CharacterLength(text, pos, utf8);
    const std::string_view c = text.substr(pos, length);
    if (crLf && (c == "\n" || c == "\r")) {
      const bool crThenLf = c == "\r" && pos + 1 < text.size() && text[pos + 1] == '\n';
      const std::size_t units = crThenLf ? 2 : 1;
      groups.push_back({offset + pos, offset + pos + units, "\r\n", units, c == "\n" || crThenLf});
      pos += units;
      continue;
    }
    std::string engine = EngineBytes(c, utf8);
    std::size_t end = pos + length, characters = 1;
    if (utf8 && end < text.size()) {
      const std::size_t markLength = CharacterLength(text, end, utf8);
      const std::string_view mark = text.substr(end, markLength);
      const std::string both = reference::FromUtf8(text.substr(pos, length + markLength));
      if ((mark == "\u3099" || mark == "\u309A") &&
          both.size() < engine.size() + EngineBytes(mark, utf8).size()) {
        engine = both;
        end += markLength;
        characters = 2;
      }
    }
    groups.push_back({offset + pos, offset + end, engine, characters, c == "\n"});
    pos = end;
  }
  return groups;
}

// Marks the groups whose engine bytes meet a piece that the reference skips in their text.
void MarkFailed(const std::vector<Group>& groups, int kind, int direction,
                std::vector<bool>& failed) {
  std::string engine;
  std::vector<std::size_t> starts;
  for (const Group& g : groups) {
    starts.push_back(engine.size());
    engine += g.engine;
  }
  const reference::Conversion conversion = reference::ExecuteConversion(kind, direction, engine);
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const std::size_t begin = starts[i], end = begin + groups[i].engine.size();
    failed.push_back(std::any_of(
        conversion.skipped.begin(), conversion.skipped.end(),
        [&](const reference::Piece& p) { return p.offset < end && begin < p.offset + p.length; }));
  }
}

struct Expected {
  std::size_t begin, end;
  long line, column;
};

// Runs of failed groups next to each other, with their places.
std::vector<Expected> ExpectedReports(std::string_view input, bool utf8, bool whole, int kind,
                                      int direction) {
  std::vector<Group> groups;
  std::vector<bool> failed;
  if (whole) {
    std::string_view text = input;
    if (text.ends_with("\r\n"))
      text.remove_suffix(2);
    else if (text.ends_with('\n') || text.ends_with('\r'))
      text.remove_suffix(1);
    groups = GroupsOf(text, 0, utf8, true);
    MarkFailed(groups, kind, direction, failed);
  } else {
    for (std::size_t start = 0; start < input.size();) {
      const std::size_t feed = std::min(input.find('\n', start), input.size());
      std::size_t end = feed;
      if (feed < input.size() && feed > start && input[feed - 1] == '\r') --end;
      const std::vector<Group> line =
          GroupsOf(input.substr(start, end - start), start, utf8, false);
      MarkFailed(line, kind, direction, failed);
      groups.insert(groups.end(), line.begin(), line.end());
      start = feed + 1;
    }
  }
  std::vector<Expected> expected;
  long line = 1, column = 1;
  std::size_t counted = 0;  // the bytes of the input counted so far
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const Group& g = groups[i];
    // In line mode the line breaks are no groups: count them from the bytes between.
    for (; counted < g.begin; ++counted)
      if (input[counted] == '\n') line = (column = 1, line + 1);
    counted = g.end;
    if (failed[i]) {
      if (!expected.empty() && expected.back().end == g.begin)
        expected.back().end = g.end;
      else
        expected.push_back({g.begin, g.end, line, column});
    }
    if (g.lineBreak)
      line = (column = 1, line + 1);
    else
      column += static_cast<long>(g.characters);
  }
  return expected;
}

int DevNull() {
  static const int fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
  return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput fuzzInput(data, size);
  const unsigned choice = fuzzInput.TakeByte();
  const std::size_t blockSize = fuzzInput.TakeByte();
  const std::size_t readSize = 1 + fuzzInput.TakeByte();
  std::string input = fuzzInput.Rest();
  if (input.size() > kLongestInput) return 0;
  Options options;
  options.cipherKind = (choice & 1) != 0 ? kCipherSoroban : kCipherNisendoka;
  options.direction = (choice & 2) != 0 ? kDirectionDecrypt : kDirectionEncrypt;
  options.utf8 = (choice & 4) == 0;
  options.whole = (choice & 8) != 0;

  // Places are told in the text being converted, which in line mode is a block of lines.
  std::vector<FailureReport::Place> places;
  std::size_t textStart = 0;
  FailureReport failures([&](const FailureReport::Place& place) {
    places.push_back(place);
    places.back().range.begin += textStart;
    places.back().range.end += textStart;
  });
  {
    OutputSink output(DevNull(), failures);
    TextConverter converter(options, output, failures);
    if (options.whole) {
      converter.ConvertWhole(input, {"<stdin>", 1, true});
    } else {
      LineReader reader(ShortReads(input, readSize), blockSize);
      long number = 1;
      for (std::string_view lines; reader.Next(lines); textStart += lines.size())
        number = converter.ConvertLines(lines, {"<stdin>", number, true}, false);
    }
    converter.Finish();
  }
  failures.Finish();

  const std::vector<Expected> expected =
      ExpectedReports(input, options.utf8, options.whole, options.cipherKind, options.direction);
  bool same = places.size() == expected.size();
  for (std::size_t i = 0; same && i < places.size(); ++i) {
    const FailureReport::Place& p = places[i];
    same = p.range.begin == expected[i].begin && p.range.end == expected[i].end &&
           p.line == expected[i].line && p.column == expected[i].column &&
           (i >= 20 || p.message.starts_with("<stdin>:" + std::to_string(p.line) + ":" +
                                             std::to_string(p.column) + ": "));
  }
  if (!same) {
    std::cerr << "reported:";
    for (const FailureReport::Place& p : places)
      std::cerr << " [" << p.range.begin << ", " << p.range.end << ") " << p.line << ':'
                << p.column;
    std::cerr << "\nexpected:";
    for (const Expected& e : expected)
      std::cerr << " [" << e.begin << ", " << e.end << ") " << e.line << ':' << e.column;
    std::cerr << '\n';
    FUZZ_CHECK(same);
  }
  return 0;
}
