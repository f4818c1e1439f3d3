#include "cli/Messages.h"

#include <cstdarg>
#include <cstdio>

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

namespace {

// The length of the well-formed UTF-8 character of a printable code point at the start of the
// bytes, or 0.
std::size_t PrintableCharacterLength(std::string_view bytes) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(0);
  if (lead >= 0x20 && lead < 0x7F) return 1;
  std::size_t length;
  char32_t code;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (bytes.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(i) & 0x3F);
  }
  const char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool wellFormed =
      code >= shortest[length] && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
  const bool control = code >= 0x80 && code < 0xA0;  // C1, as disruptive as C0 on a terminal
  return wellFormed && !control ? length : 0;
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
