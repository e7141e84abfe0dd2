#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace velmora::utf8 {

// What NextCodePoint reads for an ill-formed sequence.
inline constexpr char32_t kIllFormed = 0xFFFFFFFF;

// Reads the code point that starts at `bytes[i]` (i < length) and moves `i` past it. An
// ill-formed sequence reads as kIllFormed, and `i` moves past its maximal subpart: the lead
// byte and every following byte that still fits a well-formed sequence, so that one U+FFFD
// stands for each such part, as the Unicode standard recommends.
inline char32_t NextCodePoint(const std::uint8_t* bytes, std::size_t& i, std::size_t length) {
  const std::uint8_t lead = bytes[i++];
  if (lead < 0x80) return lead;
  int trailCount = 0;
  char32_t c = 0;
  // The second byte's range depends on the lead: it rules out overlong forms, surrogates
  // and values past U+10FFFF.
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    trailCount = 1;
    c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    trailCount = 2;
    c = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    trailCount = 3;
    c = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return kIllFormed;
  }
  for (int k = 0; k < trailCount; ++k) {
    if (i == length) return kIllFormed;
    const std::uint8_t trail = bytes[i];
    if (trail < low || trail > high) return kIllFormed;
    c = (c << 6) | (trail & 0x3F);
    ++i;
    low = 0x80;
    high = 0xBF;
  }
  return c;
}

// The number of bytes AppendCodePoint writes for `c`.
inline std::size_t EncodedLength(char32_t c) {
  if (c < 0x80) return 1;
  if (c < 0x800) return 2;
  if (c < 0x10000 || c > 0x10FFFF) return 3;
  return 4;
}

// Appends `c` in UTF-8; a surrogate or a value past U+10FFFF goes out as U+FFFD.
inline void AppendCodePoint(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
    return;
  }
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
  if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  }
  out += static_cast<char>(0x80 | (c & 0x3F));
}

}  // namespace velmora::utf8
