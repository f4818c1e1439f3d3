/*
 * Converts test strings between UTF-8 and code page 932 by handing each to the reference
 * converter.
 */
#include "tests/Sjis.h"

#include "tests/ReferenceCp932.h"

std::string Sjis(std::string_view utf8) {
  return reference::FromUtf8(utf8);
}
std::string Utf8(std::string_view cp932) {
  return reference::ToUtf8(cp932);
}
