#pragma once

#include <string>
#include <string_view>

#include "cipher/clConvCode.h"
#include "cipher/clConvCodeNisendoka.h"
#include "cipher/clConvCodeSoroban.h"
#include "tests/EngineRuns.h"
#include "tests/ReferenceCiphers.h"

// What the fuzz targets of the ciphers check on every input. A check that fails aborts.
namespace fuzz {

struct Added {
  std::string text;  // what the operation appended to its output
  bool result;
};

// Runs the operation through the engine, as a scan into a sink and as the string version into an
// output that already holds text, and checks it against the reference conversion: the same
// output, result and skipped pieces, and for a text of one-byte spaces only nothing and true.
Added RunChecked(const clConvCode& cipher, engine::Direction direction, const std::string& input,
                 const reference::Conversion& expected);

// Each of these runs one operation with RunChecked against its reference, the chant cipher's
// encryption also up to its cells. Besides, the chant cipher's encryption writes cells of one to
// six chant characters in dot order, each followed by the delimiter; its decryption writes
// characters of the table's texts, in katakana with large vowels.
Added CheckNisendokaEncryption(const clConvCodeNisendoka& cipher, std::string_view delimiter,
                               const std::string& plainText);
Added CheckNisendokaDecryption(const clConvCodeNisendoka& cipher, std::string_view delimiter,
                               const std::string& cipherText);

// The abacus cipher's encryption writes two ASCII digits for each number of the table; its
// decryption writes full-size hiragana of the table.
Added CheckSorobanEncryption(const clConvCodeSoroban& cipher, const std::string& plainText);
Added CheckSorobanDecryption(const clConvCodeSoroban& cipher, const std::string& cipherText);

// When every piece of the plain text converts, decrypting its encryption gives the trimmed plain
// text back in the form that the cipher's decryption writes, with true: katakana with large
// vowels for the chant cipher (its delimiter must be "、"), full-size hiragana for the abacus
// cipher. Returns whether every piece converted.
bool CheckNisendokaRoundTrip(const clConvCodeNisendoka& cipher, const std::string& plainText);
bool CheckSorobanRoundTrip(const clConvCodeSoroban& cipher, const std::string& plainText);

// Texts of the code table, one for each byte of the picks, run together.
std::string NisendokaTableText(std::string_view picks);
std::string SorobanTableText(std::string_view picks);

}  // namespace fuzz
