#include "cli/Messages.h"

#include <langinfo.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>

#include "codepage/Cp932.h"
#include "codepage/Iconv.h"
#include "codepage/Transcode.h"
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
  std::fprintf(stderr, "soranagi-cli: %s\n", InLocale(message).c_str());
}

namespace {

// The locale's character set as iconv names it, and the conversions to and from it; none where it
// is UTF-8, or where iconv does not know it (then only ASCII is safe).
class LocaleCharset {
 public:
  LocaleCharset() {
    const char* codeset = nl_langinfo(CODESET);
    if (std::strcmp(codeset, "UTF-8") == 0) return;
    try {
      to_ = std::make_unique<cp932::Iconv>(codeset, "UTF-8");
      from_ = std::make_unique<cp932::Iconv>("UTF-8", codeset);
    } catch (const std::exception&) {
      to_ = std::make_unique<cp932::Iconv>("ASCII", "UTF-8");
    }
    utf8_ = false;
  }

  // The character (UTF-8, valid) in the locale's character set, appended; false where it lacks it.
  bool Append(std::string_view character, std::string& out) {
    if (utf8_) {
      out += character;
      return true;
    }
    const std::size_t before = out.size();
    to_->Reset();
    if (to_->Append(character, out) == character.size()) return true;
    out.resize(before);
    return false;
  }

  std::string FromLocale(std::string_view text) {
    if (utf8_ || from_ == nullptr) return std::string(text);
    std::string utf8;
    from_->Reset();
    if (from_->Append(text, utf8) != text.size()) return std::string(text);
    return utf8;
  }

 private:
  bool utf8_ = true;
  std::unique_ptr<cp932::Iconv> to_, from_;
};

LocaleCharset& Charset() {
  static LocaleCharset charset;  // made after main() has set the locale
  return charset;
}

std::string Escaped(std::string_view bytes) {
  std::string escaped;
  for (const char b : bytes) {
    const auto byte = static_cast<unsigned char>(b);
    if (byte == '\r')
      escaped += "\\r";
    else if (byte == '\n')
      escaped += "\\n";
    else if (byte == '\t')
      escaped += "\\t";
    else
      escaped += Format("\\x%02X", byte);
  }
  return escaped;
}

// The UTF-8 of the character at the start of the user's bytes, and how many bytes it takes; empty
// where no valid character starts or it does not print. C1 controls are as disruptive on a
// terminal as C0 ones.
struct ShownCharacter {
  std::string utf8;
  std::size_t length;
};
ShownCharacter ReadCharacter(std::string_view bytes, TextEncoding encoding) {
  std::string utf8;
  std::size_t length;
  if (encoding == TextEncoding::kCp932) {
    const cp932::Cp932Character c = cp932::ReadCp932(bytes);
    length = c.length;
    if (c.valid) utf8 = cp932::ToUtf8(bytes.substr(0, length));
  } else {
    const cp932::Utf8Character c = cp932::ReadUtf8(bytes);
    length = c.length;
    if (c.valid) utf8 = bytes.substr(0, length);
  }
  if (utf8.empty()) return {utf8, length};
  const char32_t codePoint = cp932::ReadUtf8(utf8).codePoint;
  if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0)) utf8.clear();
  return {utf8, length};
}

}  // namespace

std::string InLocale(std::string_view utf8) {
  std::string out;
  while (!utf8.empty()) {
    const cp932::Utf8Character c = cp932::ReadUtf8(utf8);
    if (!c.valid || !Charset().Append(utf8.substr(0, c.length), out)) out += '?';
    utf8.remove_prefix(c.length);
  }
  return out;
}

std::string FromLocale(std::string_view text) {
  return Charset().FromLocale(text);
}

std::string Printable(std::string_view bytes, TextEncoding encoding) {
  std::string shown, unused;
  while (!bytes.empty()) {
    const ShownCharacter c = ReadCharacter(bytes, encoding);
    // Kept only where the locale has it; shown in UTF-8, which Complain converts.
    if (!c.utf8.empty() && Charset().Append(c.utf8, unused))
      shown += c.utf8;
    else
      shown += Escaped(bytes.substr(0, c.length));
    bytes.remove_prefix(c.length);
  }
  return shown;
}

std::string OrInAscii(std::string_view utf8, std::string_view ascii) {
  std::string unused;
  return Charset().Append(utf8, unused) ? std::string(utf8) : std::string(ascii);
}
