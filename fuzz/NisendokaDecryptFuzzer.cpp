// The chant cipher's decryption with the delimiter "、": any bytes as cipher text. What decrypts
// with true was read whole: encrypting the kana gives the cells of the tokens back, with true.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cipher/ConversionCommand.h"
#include "cipher/clConvCodeNisendoka.h"
#include "fuzz/Check.h"
#include "fuzz/CipherChecks.h"
#include "tests/ReferenceCiphers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string cipherText(reinterpret_cast<const char*>(data), size);
  clConvCodeNisendoka cipher;
  cipher.SetDelimiter(std::string(kNisendokaDelimiter.view()));
  const std::string_view delimiter = kNisendokaDelimiter.view();
  const fuzz::Added plain = fuzz::CheckNisendokaDecryption(cipher, delimiter, cipherText);
  if (plain.result) {
    const fuzz::Added again = fuzz::CheckNisendokaEncryption(cipher, delimiter, plain.text);
    FUZZ_CHECK(again.result);
    FUZZ_CHECK(reference::Cells(again.text, delimiter) == reference::Cells(cipherText, delimiter));
    FUZZ_CHECK(fuzz::CheckNisendokaRoundTrip(cipher, plain.text));
  }
  return 0;
}
