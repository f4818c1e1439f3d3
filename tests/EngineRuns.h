#pragma once

#include <string_view>

#include "cipher/clConvCode.h"
#include "cipher/clConvCodeNisendoka.h"
#include "tests/ReferenceCiphers.h"

// Runs an operation of the engine and gives what it did in the form of the reference conversions,
// so that the two can be compared. The scan runs into a RecordingSink, on an input held in a
// buffer of exactly its size; the string version runs too, into an output that already holds
// text, and must give the same output behind that text and the same result, or Run throws.
namespace engine {

enum class Direction { kEncrypt, kDecrypt };

reference::Conversion Run(const clConvCode& cipher, Direction direction, std::string_view input);

// The chant cipher's encryption up to its cells, into a RecordingCellSink.
reference::CellConversion RunCells(const clConvCodeNisendoka& cipher, std::string_view input);

// ExecuteConversion in both its forms, checked the same way.
reference::Conversion RunCommand(int cipherKind, int direction, std::string_view input);

}  // namespace engine
