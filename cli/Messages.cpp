#include "cli/Messages.h"

#include <cstdarg>
#include <cstdio>

#include "codepage/Utf8.h"

std::string Format(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  va_list again;
  va_copy(again, arguments);
  const int size = std::vsnprintf(nullptr, 0, format, arguments);
  va_end(arguments);
  std::string text(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
  if (size > 0) std::vsnprintf(text.data(), text.size() + 1, format, again);
  va_end(again);
  return text;
}

void Complain(const std::string& message) {
  std::fprintf(stderr, "soranagi-cli: %s\n", message.c_str());
}

namespace {

// The length of the well-formed UTF-8 character of a printable code point at the start of the
// bytes, or 0. C1 controls are as disruptive on a terminal as C0 ones.
std::size_t PrintableCharacterLength(std::string_view bytes) {
  const cp932::Utf8Character c = cp932::ReadUtf8(bytes);
  const bool control = c.codePoint < 0x20 || (c.codePoint >= 0x7F && c.codePoint < 0xA0);
  return c.valid && !control ? c.length : 0;
}

}  // namespace

std::string Printable(std::string_view bytes) {
  std::string shown;
  while (!bytes.empty()) {
    const std::size_t length = PrintableCharacterLength(bytes);
    if (length > 0) {
      shown += bytes.substr(0, length);
      bytes.remove_prefix(length);
      continue;
    }
    const unsigned char byte = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    if (byte == '\r')
      shown += "\\r";
    else if (byte == '\n')
      shown += "\\n";
    else if (byte == '\t')
      shown += "\\t";
    else
      shown += Format("\\x%02X", byte);
  }
  return shown;
}
