#pragma once

#include <cstdint>

#include "engine/Text.h"

namespace velmora {

// Converts an erase count as typed: leading spaces, then an optionally signed decimal
// number in the 32-bit range, or "$", "x", "X", "0x" or "0X" and hexadecimal digits whose
// 32 bits are read as a signed number; nothing after the last digit. Anything else throws
// EngineError "'<text>' is not a valid integer value".
std::int32_t StrToInt(const Text& text);

}  // namespace velmora
