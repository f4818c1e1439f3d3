/*
 * Creates a cipher of the requested kind and runs one direction of it over a whole input, either
 * into a caller's sink or into a string through a StringSink. Each ExecuteConversion call uses its
 * own new cipher.
 */
#include "cipher/ConversionCommand.h"

#include <memory>

#include "cipher/clConvCodeNisendoka.h"
#include "cipher/clConvCodeSoroban.h"

std::unique_ptr<clConvCode> CreateCipher(int cipherKind) {
  if (cipherKind == kCipherNisendoka) {
    auto nisendoka = std::make_unique<clConvCodeNisendoka>();
    nisendoka->SetDelimiter(std::string(kNisendokaDelimiter.view()));
    return nisendoka;
  }
  // Any kind other than kCipherNisendoka gets the soroban cipher.
  return std::make_unique<clConvCodeSoroban>();
}

bool RunOperation(const clConvCode& cipher, int direction, std::string_view input,
                  ConversionSink& sink) {
  if (direction == kDirectionEncrypt) return cipher.EncryptTo(input, sink);
  if (direction == kDirectionDecrypt) return cipher.DecryptTo(input, sink);
  return false;
}

bool ExecuteConversion(int cipherKind, int direction, std::string_view input,
                       ConversionSink& sink) {
  return RunOperation(*CreateCipher(cipherKind), direction, input, sink);
}

ConversionOutcome ExecuteConversion(int cipherKind, int direction, const std::string& input) {
  ConversionOutcome outcome{{}, false};
  {
    // The inner scope destroys the sink before the return, so its destructor has already trimmed
    // the string to the bytes written.
    StringSink sink(outcome.output);  // the output is whole once the sink is gone
    outcome.result = ExecuteConversion(cipherKind, direction, std::string_view(input), sink);
  }
  return outcome;
}
