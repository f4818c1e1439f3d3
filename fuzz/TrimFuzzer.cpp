// cls_Trim: any bytes. Each operation gives what the reference's walk from its end gives: the text
// without the one-byte spaces there, and nothing else removed.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/Check.h"
#include "tests/ReferenceText.h"
#include "text/cls_Trim.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const cls_Trim trim;
  const std::string trimmed = reference::Trim(text);
  const std::string left = reference::TrimLeft(text);
  const std::string right = reference::TrimRight(text);
  FUZZ_CHECK(trim.Trim(text) == trimmed);
  FUZZ_CHECK(trim.TrimLeft(text) == left);
  FUZZ_CHECK(trim.TrimRight(text) == right);
  FUZZ_CHECK(trim.TrimView(text) == trimmed);
  FUZZ_CHECK(trim.TrimLeftView(text) == left);
  FUZZ_CHECK(trim.TrimRightView(text) == right);
  return 0;
}
