#include "tests/EngineRuns.h"

#include <stdexcept>

namespace engine {
namespace {

// Stands in front of the new output: text that the operation must keep.
const std::string kEarlierOutput = "\x83\x41 earlier output\r\n";

}  // namespace

reference::Conversion Run(const clConvCode& cipher, Direction direction, std::string_view input) {
  const std::string text(input);
  std::string output = kEarlierOutput;
  const bool result = direction == Direction::kEncrypt ? cipher.Encrypt(text, output)
                                                       : cipher.Decrypt(text, output);
  if (!output.starts_with(kEarlierOutput))
    throw std::logic_error("the operation changed the output it was given");
  return {output.substr(kEarlierOutput.size()), result, {}};
}

bool Agrees(const reference::Conversion& engine, const reference::Conversion& expected) {
  return engine.output == expected.output && engine.result == expected.result;
}

}  // namespace engine
