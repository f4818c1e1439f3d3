// ExecuteConversion: a byte for the cipher kind and one for the direction, each read as a signed
// number, then the input text. Both forms of the command give what the reference command gives:
// the output, the result and the skipped pieces; a direction other than 0 and 1 runs nothing and
// gives false.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>

#include "fuzz/Check.h"
#include "fuzz/FuzzInput.h"
#include "tests/EngineRuns.h"
#include "tests/ReferenceCiphers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const int cipherKind = static_cast<std::int8_t>(input.TakeByte());
  const int direction = static_cast<std::int8_t>(input.TakeByte());
  const std::string text = input.Rest();

  const reference::Conversion converted = engine::RunCommand(cipherKind, direction, text);
  const reference::Conversion expected = reference::ExecuteConversion(cipherKind, direction, text);
  if (converted != expected) {
    std::cerr << "the command gives " << converted << "\nthe reference     " << expected << '\n';
    FUZZ_CHECK(converted == expected);
  }
  return 0;
}
