#include "codepage/Cp932.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "codepage/Cp932Code.h"
#include "codepage/Cp932Tables.h"
#include "codepage/Transcode.h"
#include "codepage/Utf8.h"

namespace cp932 {
namespace {

// Each kana that takes a combining mark, followed by what it becomes with the mark.
constexpr std::u32string_view kWithVoicedMark =
    U"かがきぎくぐけげこごさざしじすずせぜそぞただちぢつづてでとどはばひびふぶへべほぼうゔゝゞ"
    U"カガキギクグケゲコゴサザシジスズセゼソゾタダチヂツヅテデトドハバヒビフブヘベホボウヴ"
    U"ワヷヰヸヱヹヲヺヽヾ";
constexpr std::u32string_view kWithSemiVoicedMark = U"はぱひぴふぷへぺほぽハパヒピフプヘペホポ";

// Whether code page 932 writes every ASCII character as its own byte, so that runs of ASCII can
// be copied as they are.
bool AsciiIsItself() {
  static const bool itself = [] {
    for (char32_t c = 0; c < 0x80; ++c)
      if (CodeOf(CodesOfCodePoints(), c) != c) return false;
    return true;
  }();
  return itself;
}

}  // namespace

char32_t Composed(char32_t kana, char32_t mark) {
  const std::u32string_view pairs = mark == kVoicedMark ? kWithVoicedMark : kWithSemiVoicedMark;
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
    if (pairs[i] == kana) return pairs[i + 1];
  return 0;
}

void AppendFromUtf8(std::string_view utf8, std::string& cp932) {
  // One byte of UTF-8 gives at most two of code page 932 (a stray byte gives 〓), every longer
  // character at most as many as it has. The room is made for the usual case, one byte for one,
  // and grown only when stray bytes need more; it always holds a word more than needed.
  constexpr std::size_t kWidest = 2;
  constexpr std::size_t kWord = sizeof(std::uint64_t);
  const bool asciiIsItself = AsciiIsItself();
  Codes& codes = CodesOfCodePoints();
  std::size_t end = cp932.size();
  // Written through a local pointer, which the compiler need not read again after every byte as
  // it would the string's own.
  cp932.resize(end + utf8.size() + kWord);
  char* out = cp932.data();
  std::size_t room = cp932.size();
  char32_t previous = 0;  // the code point written last, which a mark may compose with
  std::size_t previousAt = 0;
  for (std::size_t pos = 0; pos < utf8.size();) {
    if (room - end < kWord) {
      cp932.resize(end + (utf8.size() - pos) + kWord * kWidest);
      out = cp932.data();
      room = cp932.size();
    }
    const auto lead = static_cast<unsigned char>(utf8[pos]);
    // Eight bytes of ASCII at a time, as they are.
    std::uint64_t word;
    if (lead < 0x80 && asciiIsItself && pos + kWord <= utf8.size() &&
        (std::memcpy(&word, utf8.data() + pos, kWord), (word & 0x8080808080808080u) == 0)) {
      std::memcpy(out + end, &word, kWord);
      end += kWord;
      pos += kWord;
      previous = static_cast<unsigned char>(utf8[pos - 1]);
      previousAt = end - 1;
      continue;
    }
    // Runs of kana and kanji, each three bytes of UTF-8 and two of code page 932, in a loop of
    // their own, as they make up most of Japanese text; anything else takes the general path.
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    while (pos + 3 <= utf8.size() && room - end >= kWidest) {
      const char32_t kana = ReadKanaOrKanji(bytes + pos);
      if (kana == 0 || IsSoundMark(kana)) break;
      const std::uint16_t code = codes[kana];
      if (code < 0x100 || code == kNoCode) break;
      out[end] = static_cast<char>(code >> 8);
      out[end + 1] = static_cast<char>(code & 0xFF);
      previous = kana;
      previousAt = end;
      end += kWidest;
      pos += 3;
    }
    // The run may have used up the room: the top of the loop makes more before anything else.
    if (pos == utf8.size() || room - end < kWord) continue;
    const Utf8Character c = ReadUtf8({utf8.data() + pos, utf8.size() - pos});
    pos += c.length;
    const char32_t codePoint = c.valid ? c.codePoint : kGeta;
    if (IsSoundMark(codePoint)) {
      if (const char32_t composed = Composed(previous, codePoint)) {
        // A kana and its composed form both take two bytes.
        WriteBridgeCode(codes, composed, out + previousAt);
        previous = composed;
        continue;
      }
    }
    previous = codePoint;
    previousAt = end;
    end += WriteBridgeCode(codes, codePoint, out + end);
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

void AppendToUtf16(std::string_view cp932, std::u16string& utf16) {
  const std::size_t end = utf16.size();
  utf16.resize(end + cp932.size());
  utf16.resize(end + TranscodeToUtf16(cp932, utf16.data() + end));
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
  std::string utf8(text.size() * 4, '\0');
  std::size_t end = 0;
  for (const char32_t c : text) end += WriteUtf8(c, utf8.data() + end);
  utf8.resize(end);
  return utf8;
}

}  // namespace cp932
