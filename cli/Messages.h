#pragma once

#include <string>
#include <string_view>

// The converter's messages are put together in UTF-8, as the sources and the catalogues write
// them, and written in the character set of the locale; under C or POSIX that is ASCII.

// printf into a string, for messages whose format comes translated from the catalogue.
__attribute__((format(printf, 1, 2))) std::string Format(const char* format, ...);

// Tells the user on standard error, as one line after the program's name.
void Complain(const std::string& message);

// The text in the locale's character set, with ? for every character that it lacks.
std::string InLocale(std::string_view utf8);

// A text of the C library's (strerror), which is in the locale's character set, in UTF-8.
std::string FromLocale(std::string_view text);

// The encoding of bytes that the user wrote.
enum class TextEncoding { kUtf8, kCp932 };

// The bytes as they can be shown in one line in the locale: characters that print and that the
// locale's character set has stay what they are (in UTF-8); control characters, bytes that start
// no character and characters that the locale lacks are written as \r, \n, \t or \xHH of the
// user's own bytes.
std::string Printable(std::string_view bytes, TextEncoding encoding = TextEncoding::kUtf8);

// The UTF-8 text where the locale has it, else the ASCII fallback (… or ...).
std::string OrInAscii(std::string_view utf8, std::string_view ascii);
