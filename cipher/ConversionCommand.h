#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "cipher/ConversionSink.h"
#include "cipher/KanaText.h"
#include "cipher/clConvCode.h"

// The cipher kinds and directions, as the main window's choices number them.
inline constexpr int kCipherNisendoka = 0;  // "二銭銅貨"; every other kind is "算盤が恋を語る話"
inline constexpr int kCipherSoroban = 1;
inline constexpr int kDirectionEncrypt = 0;
inline constexpr int kDirectionDecrypt = 1;

// The delimiter that every conversion with the "二銭銅貨" cipher uses.
inline constexpr KanaText kNisendokaDelimiter{"、"};

// A new cipher of the given kind, ready to convert: the "二銭銅貨" cipher with its delimiter set.
std::unique_ptr<clConvCode> CreateCipher(int cipherKind);

struct ConversionOutcome {
  std::string output;  // all that could be converted, in input order
  bool result;         // false when a piece could not be converted, or no operation ran
};

// Runs one conversion of the whole input with a fresh cipher of the given kind, in the given
// direction; a direction other than encryption and decryption runs nothing and gives false.
ConversionOutcome ExecuteConversion(int cipherKind, int direction, const std::string& input);

// The cipher's operation for the direction over the input, into the sink: encryption, decryption,
// or for any other direction nothing and false.
bool RunOperation(const clConvCode& cipher, int direction, std::string_view input,
                  ConversionSink& sink);

// The same conversion, handing the output and every skipped piece of the input to a sink; the
// result.
bool ExecuteConversion(int cipherKind, int direction, std::string_view input, ConversionSink& sink);
