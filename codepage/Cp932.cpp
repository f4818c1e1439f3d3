#include "codepage/Cp932.h"

#include <cstddef>
#include <cstdint>

#include "codepage/Cp932Tables.h"
#include "codepage/Iconv.h"
#include "codepage/Transcode.h"
#include "codepage/Utf8.h"

namespace cp932 {
namespace {

constexpr char32_t kGeta = U'〓';  // what stands for anything that cannot be converted
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";  // U+FFFD

constexpr char32_t kVoicedMark = 0x3099;      // combining ゛
constexpr char32_t kSemiVoicedMark = 0x309A;  // combining ゜

// Each kana that takes a combining mark, followed by what it becomes with the mark.
constexpr std::u32string_view kWithVoicedMark =
    U"かがきぎくぐけげこごさざしじすずせぜそぞただちぢつづてでとどはばひびふぶへべほぼうゔゝゞ"
    U"カガキギクグケゲコゴサザシジスズセゼソゾタダチヂツヅテデトドハバヒビフブヘベホボウヴ"
    U"ワヷヰヸヱヹヲヺヽヾ";
constexpr std::u32string_view kWithSemiVoicedMark = U"はぱひぴふぷへぺほぽハパヒピフプヘペホポ";

// The kana with the mark, or 0 where the two do not compose.
char32_t Composed(char32_t kana, char32_t mark) {
  if (mark != kVoicedMark && mark != kSemiVoicedMark) return 0;
  const std::u32string_view pairs = mark == kVoicedMark ? kWithVoicedMark : kWithSemiVoicedMark;
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
    if (pairs[i] == kana) return pairs[i + 1];
  return 0;
}

// Writes the code page 932 bytes of a code point at `out` and returns how many.
std::size_t WriteCode(char32_t c, char* out) {
  const auto& codes = CodesOfCodePoints();
  std::uint16_t code = c < codes.size() ? codes[c] : kNoCode;
  if (code == kNoCode) code = codes[kGeta];
  if (code < 0x100) {
    out[0] = static_cast<char>(code);
    return 1;
  }
  out[0] = static_cast<char>(code >> 8);
  out[1] = static_cast<char>(code & 0xFF);
  return 2;
}

}  // namespace

void AppendFromUtf8(std::string_view utf8, std::string& cp932) {
  // One byte of UTF-8 gives at most two of code page 932 (a stray byte gives 〓), every longer
  // character at most as many as it has. The room is made for the usual case, one byte for one,
  // and grown only when stray bytes need more.
  constexpr std::size_t kWidest = 2;
  std::size_t end = cp932.size();
  cp932.resize(end + utf8.size() + kWidest);
  char32_t previous = 0;  // the code point written last, which a mark may compose with
  std::size_t previousAt = 0;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const Utf8Character c = ReadUtf8(utf8.substr(pos));
    pos += c.length;
    const char32_t codePoint = c.valid ? c.codePoint : kGeta;
    if (const char32_t composed = Composed(previous, codePoint)) {
      WriteCode(composed, cp932.data() + previousAt);  // a kana and its composed form: two bytes
      previous = composed;
      continue;
    }
    if (cp932.size() - end < kWidest) cp932.resize(end + (utf8.size() - pos) + 2 * kWidest);
    previous = codePoint;
    previousAt = end;
    end += WriteCode(codePoint, cp932.data() + end);
  }
  cp932.resize(end);
}

std::string FromUtf8(std::string_view utf8) {
  std::string cp932;
  AppendFromUtf8(utf8, cp932);
  return cp932;
}

void AppendToUtf8(std::string_view cp932, std::string& utf8) {
  std::size_t end = utf8.size();
  utf8.resize(end + TranscodedRoom(cp932.size()));
  end += TranscodeToUtf8(cp932, utf8.data() + end, false).written;
  utf8.resize(end);
}

std::string ToUtf8(std::string_view cp932) {
  std::string utf8;
  AppendToUtf8(cp932, utf8);
  return utf8;
}

std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string text;
  text.reserve(utf8.size());  // never more code points than bytes
  for (std::size_t pos = 0; pos < utf8.size();) {
    const Utf8Character c = ReadUtf8(utf8.substr(pos));
    text += c.valid ? c.codePoint : kGeta;
    pos += c.length;
  }
  return text;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string utf8;
  utf8.reserve(text.size() * 3);
  Iconv converter("UTF-8", Utf32Name());
  std::string_view bytes{reinterpret_cast<const char*>(text.data()),
                         text.size() * sizeof(char32_t)};
  // Where iconv stops, one code point is replaced and the conversion goes on after it.
  while (!bytes.empty()) {
    bytes.remove_prefix(converter.Append(bytes, utf8));
    if (bytes.empty()) break;
    utf8 += kReplacementUtf8;
    bytes.remove_prefix(sizeof(char32_t));
    converter.Reset();
  }
  return utf8;
}

}  // namespace cp932
