#include "tests/ReferenceCp932.h"

#include <iconv.h>
#include <unicode/unorm2.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <stdexcept>

namespace reference {
namespace {

constexpr char32_t kGeta = U'〓';             // what stands for anything that cannot be converted
constexpr char32_t kVoicedMark = 0x3099;      // combining ゛
constexpr char32_t kSemiVoicedMark = 0x309A;  // combining ゜
constexpr std::string_view kGetaCp932 = "\x81\xAC";
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";  // U+FFFD

const char* Utf32Name() {
  return std::endian::native == std::endian::little ? "UTF-32LE" : "UTF-32BE";
}

// One iconv descriptor, opened for one conversion and closed after it.
class Iconv {
 public:
  Iconv(const char* to, const char* from) : descriptor_(iconv_open(to, from)) {
    if (descriptor_ == reinterpret_cast<iconv_t>(-1))
      throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
  }
  ~Iconv() { iconv_close(descriptor_); }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  void Reset() { iconv(descriptor_, nullptr, nullptr, nullptr, nullptr); }

  // Appends the conversion of the input from its start until the input is used up or iconv meets
  // input it cannot convert; returns how many input bytes were used.
  std::size_t Append(std::string_view input, std::string& output) {
    char* in = const_cast<char*>(input.data());  // iconv's signature; it does not write the input
    std::size_t inLeft = input.size();
    char buffer[1 << 12];
    while (inLeft > 0) {
      char* out = buffer;
      std::size_t outLeft = sizeof buffer;
      const std::size_t status = iconv(descriptor_, &in, &inLeft, &out, &outLeft);
      output.append(buffer, static_cast<std::size_t>(out - buffer));
      if (status == static_cast<std::size_t>(-1) && errno != E2BIG) break;  // EILSEQ or EINVAL
    }
    return input.size() - inLeft;
  }

 private:
  iconv_t descriptor_;
};

// The kana with the mark as Unicode's canonical composition (ICU's NFC) has it, or 0.
char32_t Composed(char32_t kana, char32_t mark) {
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* nfc = unorm2_getNFCInstance(&status);
  if (U_FAILURE(status)) throw std::runtime_error("ICU has no NFC");
  const UChar32 composed =
      unorm2_composePair(nfc, static_cast<UChar32>(kana), static_cast<UChar32>(mark));
  return composed < 0 ? 0 : static_cast<char32_t>(composed);
}

void ComposeSoundMarks(std::u32string& text) {
  std::size_t kept = 0;
  for (const char32_t c : text) {
    if ((c == kVoicedMark || c == kSemiVoicedMark) && kept > 0) {
      if (const char32_t composed = Composed(text[kept - 1], c)) {
        text[kept - 1] = composed;
        continue;
      }
    }
    text[kept++] = c;
  }
  text.resize(kept);
}

// Code page 932 writes these characters in one byte and every other one in two.
std::size_t Cp932Width(char32_t c) {
  return c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F) ? 1 : 2;
}

std::string_view Bytes(std::u32string_view text) {
  return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char32_t)};
}

// Converts the whole input; where iconv stops, one unit of input (a byte or a code point) is
// skipped and replaced, and the conversion goes on after it.
std::string ConvertAll(const char* to, const char* from, std::string_view input, std::size_t unit,
                       std::string_view replacement) {
  Iconv converter(to, from);
  std::string output;
  while (!input.empty()) {
    input.remove_prefix(converter.Append(input, output));
    if (input.empty()) break;
    output += replacement;
    input.remove_prefix(std::min(unit, input.size()));
    converter.Reset();
  }
  return output;
}

// One character at a time, so that a character that iconv writes in another width than code page
// 932 gives it (a look-alike) becomes 〓 too.
void AppendCp932CharByChar(Iconv& converter, std::u32string_view text, std::string& output) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t before = output.size();
    converter.Reset();
    const bool converted = converter.Append(Bytes(text.substr(i, 1)), output) == sizeof(char32_t);
    if (!converted || output.size() - before != Cp932Width(text[i])) {
      output.resize(before);
      output += kGetaCp932;
    }
  }
}

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
  const char32_t geta = kGeta;
  const std::string bytes = ConvertAll(Utf32Name(), "UTF-8", utf8, 1,
                                       {reinterpret_cast<const char*>(&geta), sizeof geta});
  std::u32string text(bytes.size() / sizeof(char32_t), U'\0');
  std::memcpy(text.data(), bytes.data(), bytes.size());
  return text;
}

std::string EncodeUtf8(std::u32string_view text) {
  return ConvertAll("UTF-8", Utf32Name(), Bytes(text), sizeof(char32_t), kReplacementUtf8);
}

std::u16string EncodeUtf16(std::u32string_view text) {
  std::u16string units;
  for (const char32_t c : text) {
    if (c >= 0x10000) {
      units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      units += static_cast<char16_t>(c);
    }
  }
  return units;
}

std::string FromUtf8(std::string_view utf8) {
  std::u32string text = DecodeUtf8(utf8);
  ComposeSoundMarks(text);
  std::string cp932;
  // In pieces, each converted in one call and checked by its length; a piece that holds a
  // character iconv cannot write, or writes in the wrong width, is done again char by char.
  Iconv converter("CP932", Utf32Name());
  constexpr std::size_t kPiece = 4096;
  for (std::size_t start = 0; start < text.size(); start += kPiece) {
    const std::u32string_view piece = std::u32string_view(text).substr(start, kPiece);
    std::size_t width = 0;
    for (const char32_t c : piece) width += Cp932Width(c);
    const std::size_t before = cp932.size();
    converter.Reset();
    const bool whole = converter.Append(Bytes(piece), cp932) == piece.size() * sizeof(char32_t);
    if (!whole || cp932.size() - before != width) {
      cp932.resize(before);
      AppendCp932CharByChar(converter, piece, cp932);
    }
  }
  return cp932;
}

std::string ToUtf8(std::string_view cp932) {
  return ConvertAll("UTF-8", "CP932", cp932, 1, kReplacementUtf8);
}

}  // namespace reference
