/*
 * Builds the bridge's three lookup tables from the generated data, each a function-local static
 * made on its first call: code points to codes from the first readings and then the overrides, and
 * one- and two-byte codes to padded UTF-8.
 */
#include "codepage/Cp932Tables.h"

#include "codepage/Cp932TableData.h"
#include "codepage/Utf8.h"

namespace cp932 {
namespace {

static_assert(kNoCode == data::kNoCodePoint);

Utf8Text Utf8TextOf(std::uint16_t codePoint) {
  Utf8Text text{};
  // A code that reads as nothing keeps size 0, which the readers take as no character.
  if (codePoint != data::kNoCodePoint)
    text.size = static_cast<unsigned char>(WriteUtf8(codePoint, text.bytes));
  return text;
}

}  // namespace

Codes& CodesOfCodePoints() {
  static Codes codes([](std::uint16_t* entries) {
    data::FirstCodesOfReadings(data::kCodePointOfSingle, data::kCodePointOfPair, entries);
    // Applied after the first readings, so each override replaces that code, kNoCode included.
    for (std::size_t i = 0; i < data::kCodeOverrideCount; ++i)
      entries[data::kCodeOverrides[i].codePoint] = data::kCodeOverrides[i].code;
  });
  return codes;
}

const Singles& Utf8OfSingles() {
  static const Singles singles = [] {
    Singles made;
    for (std::size_t b = 0; b < made.size(); ++b) made[b] = Utf8TextOf(data::kCodePointOfSingle[b]);
    return made;
  }();
  return singles;
}

Pairs& Utf8OfPairs() {
  static Pairs pairs([](Utf8Text* entries) {
    for (std::size_t i = 0; i < data::kPairs; ++i)
      entries[data::PairCode(i)] = Utf8TextOf(data::kCodePointOfPair[i]);
  });
  return pairs;
}

}  // namespace cp932
