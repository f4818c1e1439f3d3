// The converter's line reader: a byte for the block size (0 stands for the smallest), one for how
// many bytes each read of the source gives at most, then the stream. The blocks of lines, cut into
// lines and their terminators and put together, are the stream, byte for byte.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cli/LineReader.h"
#include "fuzz/Check.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/ShortReads.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const std::size_t blockSize = input.TakeByte();
  const std::size_t readSize = 1 + input.TakeByte();
  const std::string stream = input.Rest();

  LineReader reader(ShortReads(stream, readSize), blockSize);

  std::string joined;
  bool last = false;  // only the last line may lack a terminator
  std::string_view lines;
  while (reader.Next(lines)) {
    FUZZ_CHECK(!lines.empty());
    ForEachLine(lines, [&](std::string_view text, std::string_view terminator) {
      FUZZ_CHECK(!last);
      FUZZ_CHECK(text.find('\n') == std::string_view::npos);
      FUZZ_CHECK(terminator == "\n" || terminator == "\r\n" || terminator.empty());
      if (terminator == "\n") FUZZ_CHECK(!text.ends_with('\r'));
      if (terminator.empty()) FUZZ_CHECK(!text.empty());
      last = terminator.empty();
      joined.append(text).append(terminator);
    });
  }
  FUZZ_CHECK(joined == stream);
  FUZZ_CHECK(!reader.Next(lines));  // the end stays the end
  return 0;
}
