/*
 * Runs each engine operation in its scan form and its string form and checks that they agree
 * before returning the scan's record. The scan reads an input copied into an exact-size heap
 * buffer and writes into a recording sink. The string form gets its own std::string copy and
 * appends to an output that may already hold text. A mismatch throws std::logic_error rather than
 * failing a test. RunCells has only the scan form.
 */
#include "tests/EngineRuns.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "cipher/ConversionCommand.h"
#include "tests/RecordingSink.h"

namespace engine {
namespace {

// Stands in front of the new output: text that the operation must keep.
const std::string kEarlierOutput = "\x83\x41 earlier output\r\n";

// The input in a buffer of exactly its size, so that a read past its end is caught.
class ExactInput {
 public:
  // An empty input gives a zero-length array, so view() is an empty view.
  explicit ExactInput(std::string_view input)
      : bytes_(std::make_unique<char[]>(input.size())), size_(input.size()) {
    std::copy(input.begin(), input.end(), bytes_.get());
  }
  std::string_view view() const { return {bytes_.get(), size_}; }

 private:
  std::unique_ptr<char[]> bytes_;
  std::size_t size_;
};

void ExpectSameAsStringVersion(const reference::Conversion& recorded, const std::string& output,
                               bool result, std::size_t earlier) {
  // Only the first `earlier` bytes are compared; with earlier 0, as RunCommand passes, this check
  // always passes.
  if (output.compare(0, earlier, kEarlierOutput, 0, earlier) != 0)
    throw std::logic_error("the string version changed the output it was given");
  // The string form's own output starts after the kept prefix, so it is compared from offset
  // `earlier` on.
  if (output.substr(earlier) != recorded.output || result != recorded.result)
    throw std::logic_error("the string version and the scan into a sink differ");
}

}  // namespace

reference::Conversion Run(const clConvCode& cipher, Direction direction, std::string_view input) {
  const ExactInput exact(input);
  RecordingSink sink;
  const bool encrypts = direction == Direction::kEncrypt;
  const bool result =
      encrypts ? cipher.EncryptTo(exact.view(), sink) : cipher.DecryptTo(exact.view(), sink);
  // The scan is recorded before the string form runs, so the two runs cannot share output.
  const reference::Conversion recorded = sink.Finish(result);

  const std::string text(input);
  std::string output = kEarlierOutput;
  const bool stringResult = encrypts ? cipher.Encrypt(text, output) : cipher.Decrypt(text, output);
  ExpectSameAsStringVersion(recorded, output, stringResult, kEarlierOutput.size());
  return recorded;
}

reference::CellConversion RunCells(const clConvCodeNisendoka& cipher, std::string_view input) {
  const ExactInput exact(input);
  RecordingCellSink sink;
  return sink.Finish(cipher.EncryptCells(exact.view(), sink));
}

reference::Conversion RunCommand(int cipherKind, int direction, std::string_view input) {
  const ExactInput exact(input);
  RecordingSink sink;
  const reference::Conversion recorded =
      sink.Finish(ExecuteConversion(cipherKind, direction, exact.view(), sink));

  // This form returns a fresh outcome instead of appending, so no earlier text is checked.
  const ConversionOutcome outcome = ExecuteConversion(cipherKind, direction, std::string(input));
  ExpectSameAsStringVersion(recorded, outcome.output, outcome.result, 0);
  return recorded;
}

}  // namespace engine
