#pragma once

#include <string>
#include <string_view>

#include "cipher/clConvCode.h"
#include "tests/ReferenceCiphers.h"

// Runs an operation of the engine and gives what it did in the form of the reference conversions,
// so that the two can be compared. The operation runs into an output that already holds text,
// which must stay in front of what it appends.
namespace engine {

enum class Direction { kEncrypt, kDecrypt };

reference::Conversion Run(const clConvCode& cipher, Direction direction, std::string_view input);

// Whether the engine's conversion is the reference's: the same output and result.
bool Agrees(const reference::Conversion& engine, const reference::Conversion& expected);

}  // namespace engine
