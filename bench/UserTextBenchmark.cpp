// The window's way to the engine and back, on a text box of 1,000,000 characters: its UTF-16 made
// into the engine's bytes, and the skipped pieces of a conversion led back to the box's characters
// when nothing fails and when 300,000 pieces do (every third character, kana between them).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

#include "cipher/ConversionCommand.h"
#include "codepage/UserText.h"

namespace {

constexpr std::size_t kCharacters = 1'000'000;

// Kana in lines of 40, with a kanji (which the abacus cipher cannot convert) in every third place
// when `failing`.
std::u16string BoxText(bool failing) {
  std::u16string text;
  text.reserve(kCharacters);
  const std::u16string kana = u"あいうえおかきくけこさしすせそたちつてとなにぬねの";
  for (std::size_t i = 0; text.size() < kCharacters; ++i) {
    if (i % 40 == 39)
      text += u'\u2029';  // the box's line break
    else if (failing && i % 3 == 2)
      text += u'漢';
    else
      text += kana[i % kana.size()];
  }
  return text;
}

// Gathers the skipped pieces as a window does, those that touch joined.
class SkippedRanges : public StringSink {
 public:
  using StringSink::StringSink;
  void Skip(std::size_t offset, std::size_t length) override {
    if (!ranges.empty() && ranges.back().end == offset)
      ranges.back().end += length;
    else
      ranges.push_back({offset, offset + length});
  }
  std::vector<cp932::EngineRange> ranges;
};

void Execute(benchmark::State& state, bool failing) {
  const std::u16string box = BoxText(failing);
  std::size_t marks = 0;
  for (auto _ : state) {
    const cp932::UserText text = cp932::UserText::FromUtf16(box);
    std::string output;
    std::vector<cp932::EngineRange> skipped;
    {
      SkippedRanges sink(output);
      ExecuteConversion(kCipherSoroban, kDirectionEncrypt, text.Engine(), sink);
      skipped = std::move(sink.ranges);
    }
    const std::vector<cp932::UserRange> found = cp932::UserRangesOf(text, skipped);
    marks = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["marks"] = static_cast<double>(marks);
}

}  // namespace

BENCHMARK_CAPTURE(Execute, box_nothing_fails, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Execute, box_300k_pieces_fail, true)->Unit(benchmark::kMillisecond);
