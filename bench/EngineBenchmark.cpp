// Throughput of the four conversions on 50 MB of table kana, and on the cipher text made from it:
// into a fresh string, as Encrypt and Decrypt give it, and into a sink that keeps nothing, which
// is the scan's own speed without the page faults of fresh output memory.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string>

#include "bench/TableKana.h"
#include "cipher/ConversionCommand.h"
#include "cipher/ConversionSink.h"

namespace {

// Fifty million bytes per cipher kind. Each text is built once and then kept for the rest of the
// process.
constexpr std::size_t kInputBytes = 50'000'000;

// Function-local statics build each text on its first call, which keeps generation out of the
// timed loops. Any kind other than kCipherNisendoka gets the soroban text.
const std::string& PlainText(int kind) {
  static const std::string nisendoka = RandomTableKana(kCipherNisendoka, kInputBytes);
  static const std::string soroban = RandomTableKana(kCipherSoroban, kInputBytes);
  return kind == kCipherNisendoka ? nisendoka : soroban;
}

// Encrypting the table plain text gives decryption input that converts whole.
const std::string& CipherText(int kind) {
  static const std::string nisendoka =
      ExecuteConversion(kCipherNisendoka, kDirectionEncrypt, PlainText(kCipherNisendoka)).output;
  static const std::string soroban =
      ExecuteConversion(kCipherSoroban, kDirectionEncrypt, PlainText(kCipherSoroban)).output;
  return kind == kCipherNisendoka ? nisendoka : soroban;
}

const std::string& Input(int kind, int direction) {
  return direction == kDirectionEncrypt ? PlainText(kind) : CipherText(kind);
}

// Throughput counts input bytes, not output. For example, 10 iterations over 50,000,000 bytes
// report 500 MB processed.
void Count(benchmark::State& state, const std::string& input) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
  state.counters["input_MB"] = static_cast<double>(input.size()) / 1e6;
}

void Convert(benchmark::State& state, int kind, int direction) {
  const std::string& input = Input(kind, direction);
  for (auto _ : state) {
    // Each iteration creates a fresh cipher and a new output string. Any failed result marks the
    // whole benchmark as errored.
    ConversionOutcome outcome = ExecuteConversion(kind, direction, input);
    if (!outcome.result) state.SkipWithError("the input did not convert");
    benchmark::DoNotOptimize(outcome.output.data());
  }
  Count(state, input);
}

// Writes every block into the same memory and keeps nothing.
class DiscardingSink : public ConversionSink {
 public:
  // The sink lends its 64 KiB array empty, and Grow lends the same array again from size zero, so
  // each full block is overwritten rather than kept.
  DiscardingSink() { Lend(block_.data(), 0, block_.size()); }
  // The count lets ConvertToSink treat any skipped piece as a failed conversion.
  void Skip(std::size_t, std::size_t) override { ++skipped_; }
  std::size_t skipped() const { return skipped_; }

 protected:
  void Grow(std::size_t) override {
    // Marks the filled block as used, so its writes are not discarded before the block is reused.
    benchmark::DoNotOptimize(data());
    Lend(block_.data(), 0, block_.size());
  }

 private:
  // At 65,536 bytes, well above kMinimumRoom, any Reserve fits after a single Grow.
  std::array<char, std::size_t{1} << 16> block_;
  std::size_t skipped_ = 0;
};

void ConvertToSink(benchmark::State& state, int kind, int direction) {
  const std::string& input = Input(kind, direction);
  for (auto _ : state) {
    // A new sink per iteration starts the skip count at zero.
    DiscardingSink sink;
    if (!ExecuteConversion(kind, direction, input, sink) || sink.skipped() != 0)
      state.SkipWithError("the input did not convert");
    benchmark::ClobberMemory();
  }
  Count(state, input);
}

}  // namespace

// Registers the function under the given name with the kind and direction bound, reporting times
// in milliseconds.
#define SORANAGI_BENCH(function, name, kind, direction) \
  BENCHMARK_CAPTURE(function, name, kind, direction)->Unit(benchmark::kMillisecond)

SORANAGI_BENCH(Convert, nisendoka_encrypt, kCipherNisendoka, kDirectionEncrypt);
SORANAGI_BENCH(Convert, nisendoka_decrypt, kCipherNisendoka, kDirectionDecrypt);
SORANAGI_BENCH(Convert, soroban_encrypt, kCipherSoroban, kDirectionEncrypt);
SORANAGI_BENCH(Convert, soroban_decrypt, kCipherSoroban, kDirectionDecrypt);
SORANAGI_BENCH(ConvertToSink, nisendoka_encrypt, kCipherNisendoka, kDirectionEncrypt);
SORANAGI_BENCH(ConvertToSink, nisendoka_decrypt, kCipherNisendoka, kDirectionDecrypt);
SORANAGI_BENCH(ConvertToSink, soroban_encrypt, kCipherSoroban, kDirectionEncrypt);
SORANAGI_BENCH(ConvertToSink, soroban_decrypt, kCipherSoroban, kDirectionDecrypt);

BENCHMARK_MAIN();
