#include "engine/IntegerConversion.h"

#include <cstddef>
#include <optional>
#include <string>

#include "engine/EngineError.h"

namespace velmora {
namespace {

constexpr std::int64_t kMaxMagnitudeNegative = 2147483648;
constexpr std::int64_t kMaxMagnitudePositive = 2147483647;
constexpr std::uint64_t kMaxHexValue = 0xFFFFFFFF;

std::optional<int> HexDigitValue(char32_t c) {
  if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
  if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
  if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
  return std::nullopt;
}

// One or more hexadecimal digits up to the end; their 32 bits read as a signed number.
std::optional<std::int32_t> ParseHex(std::u32string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char32_t c : digits) {
    const std::optional<int> digit = HexDigitValue(c);
    if (!digit) return std::nullopt;
    value = value * 16 + static_cast<std::uint64_t>(*digit);
    if (value > kMaxHexValue) return std::nullopt;
  }
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// An optional sign and one or more decimal digits up to the end, in the 32-bit range.
std::optional<std::int32_t> ParseDecimal(std::u32string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == U'+' || text.front() == U'-')) {
    negative = text.front() == U'-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  const std::int64_t limit = negative ? kMaxMagnitudeNegative : kMaxMagnitudePositive;
  std::int64_t magnitude = 0;
  for (char32_t c : text) {
    if (c < U'0' || c > U'9') return std::nullopt;
    magnitude = magnitude * 10 + static_cast<std::int64_t>(c - U'0');
    if (magnitude > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::optional<std::int32_t> ParseInteger(std::u32string_view text) {
  while (!text.empty() && text.front() == U' ') text.remove_prefix(1);
  if (text.starts_with(U"0x") || text.starts_with(U"0X")) return ParseHex(text.substr(2));
  if (text.starts_with(U'$') || text.starts_with(U'x') || text.starts_with(U'X')) {
    return ParseHex(text.substr(1));
  }
  return ParseDecimal(text);
}

}  // namespace

std::int32_t StrToInt(const Text& text) {
  const std::optional<std::int32_t> value = ParseInteger(text);
  if (!value) throw EngineError("'" + ToUtf8(text) + "' is not a valid integer value");
  return *value;
}

}  // namespace velmora
