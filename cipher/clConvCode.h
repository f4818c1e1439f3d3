#pragma once

#include <string>
#include <string_view>

#include "cipher/ConversionSink.h"

// The interface of every cipher. An operation reads its whole input, converts every piece it can,
// skips the pieces it cannot, and returns false if there was any such piece. It raises no errors
// of its own and keeps no state.
class clConvCode {
 public:
  clConvCode() = default;
  virtual ~clConvCode() = default;

  // Append the conversion to the output, never clearing it. The output may be the input itself:
  // then the input is read from a copy, as the output grows while the scan reads.
  virtual bool Encrypt(const std::string& plainText, std::string& cipherText) const {
    if (&plainText == &cipherText) return Encrypt(std::string(plainText), cipherText);
    StringSink sink(cipherText);
    return EncryptTo(plainText, sink);
  }
  virtual bool Decrypt(const std::string& cipherText, std::string& plainText) const {
    if (&cipherText == &plainText) return Decrypt(std::string(cipherText), plainText);
    StringSink sink(plainText);
    return DecryptTo(cipherText, sink);
  }

  // Each cipher's own conversions: one scan that hands the output, and every skipped piece as its
  // byte range in the input, to a sink.
  virtual bool EncryptTo(std::string_view plainText, ConversionSink& sink) const = 0;
  virtual bool DecryptTo(std::string_view cipherText, ConversionSink& sink) const = 0;
};
