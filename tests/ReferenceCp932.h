#pragma once

#include <string>
#include <string_view>

// The code page bridge as it was first written on iconv: the whole text through iconv, and where a
// piece holds a character that iconv cannot write or writes in another width, that piece again
// character by character. Slow and plain; the real bridge must give exactly what it gives. It
// shares no code nor table with the real one: which kana a sound mark joins comes from Unicode's
// canonical composition, as ICU's NFC has it.
namespace reference {

// UTF-8 to code page 932: 〓 for every character that code page 932 lacks (or has only as a
// look-alike byte, as ¥ and ‾) and for every byte that is not part of valid UTF-8; a combining
// ゛ or ゜ is first joined to the character before it where Unicode composes the two into one.
std::string FromUtf8(std::string_view utf8);

// Code page 932 to UTF-8: U+FFFD for every byte that does not start a valid character.
std::string ToUtf8(std::string_view cp932);

// UTF-8 to code points with 〓 for every invalid byte; code points to UTF-8 with U+FFFD for every
// one that is not a character.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

// Code points to UTF-16, as a text box holds them.
std::u16string EncodeUtf16(std::u32string_view text);

}  // namespace reference
