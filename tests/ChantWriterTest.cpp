#include "cipher/ChantWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/RecordingSink.h"
#include "tests/ReferenceCiphers.h"

// The writer of chant cipher text against the reference's writing of cells, with alphabets whose
// dot texts are one to five bytes long and delimiters around the width of a written cell: the
// writer copies fixed-width slots, and a cell with its delimiter may or may not fit in one.
namespace {

TEST(ChantWriterTest, WritesEveryCellAsTheReferenceDoes) {
  std::mt19937 random(29);
  const auto below = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  const auto text = [&](std::size_t size, char first) {
    std::string t;
    for (std::size_t i = 0; i < size; ++i) t += static_cast<char>(first + below(26));
    return t;
  };
  int mismatches = 0;
  // Every delimiter size up to well beyond a written cell, and one of 100 bytes, with dot texts of
  // five bytes each (the longest), of one byte each, and of mixed sizes: so that the longest
  // written cell with its delimiter is shorter than a slot, as long, and longer, whatever the
  // slots' width.
  for (int run = 0; run < 8 * 72; ++run) {
    const int alphabetKind = run / 72;
    std::vector<std::string> dots;
    for (int dot = 0; dot < 6; ++dot)
      dots.push_back(text(alphabetKind == 0 ? 5 : alphabetKind == 1 ? 1 : 1 + below(5), 'a'));
    const std::string delimiter = text(run % 72 == 71 ? 100 : run % 72, 'A');

    ChantAlphabet alphabet{{}, delimiter};
    for (std::size_t dot = 0; dot < dots.size(); ++dot) alphabet.dots[dot] = dots[dot];
    RecordingSink sink;
    ChantWriter writer(alphabet, sink);
    // Every cell, bits 6 and 7 included, in blocks of any size, with skipped pieces between them.
    std::vector<unsigned char> cells;
    std::vector<reference::Piece> skipped;
    for (std::size_t blocks = below(6); blocks > 0; --blocks) {
      std::vector<unsigned char> block(below(300));
      for (unsigned char& cell : block) cell = static_cast<unsigned char>(below(256));
      writer.Cells(block);
      cells.insert(cells.end(), block.begin(), block.end());
      skipped.push_back({below(1000), 1 + below(4)});
      writer.Skip(skipped.back().offset, skipped.back().length);
    }
    const reference::Conversion written = sink.Finish(true);
    const reference::Conversion expected{reference::WriteCells(cells, dots, delimiter), true,
                                         skipped};
    if (written == expected || ++mismatches > 5) continue;
    const std::size_t shorter = std::min(written.output.size(), expected.output.size());
    std::size_t at = 0;  // the first byte that differs
    while (at < shorter && written.output[at] == expected.output[at]) ++at;
    ADD_FAILURE() << "delimiter " << testing::PrintToString(delimiter) << ", dots "
                  << testing::PrintToString(dots) << ": at byte " << at << " of "
                  << expected.output.size() << "\n     got "
                  << testing::PrintToString(written.output.substr(at, 40)) << "\nexpected "
                  << testing::PrintToString(expected.output.substr(at, 40))
                  << (written.skipped == expected.skipped ? "" : "\nand other skipped pieces");
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(ChantWriterTest, RefusesADotTextLongerThanItsSlotTakes) {
  ChantAlphabet alphabet{{"a", "b", "c", "d", "e", "ffffff"}, "/"};
  RecordingSink sink;
  EXPECT_THROW(ChantWriter(alphabet, sink), std::invalid_argument);
}

}  // namespace
