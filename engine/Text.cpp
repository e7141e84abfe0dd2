#include "engine/Text.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <type_traits>

namespace velmora {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Windows-1251 bytes 0x80 to 0xBF; 0x98 is left undefined by the code page.
constexpr std::array<char32_t, 64> kWindows1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

char32_t Windows1251ToUnicode(unsigned char byte) {
  if (byte < 0x80) return byte;
  if (byte >= 0xC0) return 0x0410 + (byte - 0xC0);
  return kWindows1251High[byte - 0x80];
}

// Most names are ASCII, which reads the same in every encoding taken here: one byte, one
// character. No early exit, so that the loop runs over whole vectors.
template <typename Char>
bool IsAscii(std::basic_string_view<Char> text) {
  std::make_unsigned_t<Char> seen = 0;
  for (Char c : text) seen |= static_cast<std::make_unsigned_t<Char>>(c);
  return seen < 0x80;
}

Text FromAscii(std::string_view bytes) { return Text(bytes.begin(), bytes.end()); }

enum class InvalidUtf8 { kStop, kReplace };

// Decodes UTF-8 into `out`. An invalid sequence either ends the decoding, with false, or
// reads as U+FFFD.
bool DecodeUtf8(std::string_view bytes, InvalidUtf8 invalid, Text& out) {
  out.clear();
  out.reserve(bytes.size());
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const auto length = static_cast<std::int32_t>(bytes.size());
  std::int32_t i = 0;
  while (i < length) {
    UChar32 c;
    U8_NEXT(data, i, length, c);
    if (c < 0) {
      if (invalid == InvalidUtf8::kStop) return false;
      c = kReplacementCharacter;
    }
    out.push_back(static_cast<char32_t>(c));
  }
  return true;
}

}  // namespace

Text DecodeFileName(std::string_view bytes) {
  if (IsAscii(bytes)) return FromAscii(bytes);
  Text text;
  if (DecodeUtf8(bytes, InvalidUtf8::kStop, text)) return text;
  text.clear();
  for (char byte : bytes) text.push_back(Windows1251ToUnicode(static_cast<unsigned char>(byte)));
  return text;
}

Text DecodePath(std::string_view bytes) {
  Text text;
  text.reserve(bytes.size());
  std::string_view::size_type start = 0;
  for (;;) {
    const std::string_view::size_type separator = bytes.find('/', start);
    text += DecodeFileName(bytes.substr(start, separator - start));
    if (separator == std::string_view::npos) return text;
    text += U'/';
    start = separator + 1;
  }
}

Text FromUtf8(std::string_view utf8) {
  if (IsAscii(utf8)) return FromAscii(utf8);
  Text text;
  DecodeUtf8(utf8, InvalidUtf8::kReplace, text);
  return text;
}

std::string ToUtf8(std::u32string_view text) {
  std::string utf8;
  ToUtf8(text, utf8);
  return utf8;
}

void ToUtf8(std::u32string_view text, std::string& utf8) {
  utf8.clear();
  if (IsAscii(text)) {
    utf8.resize(text.size());
    std::transform(text.begin(), text.end(), utf8.begin(),
                   [](char32_t c) { return static_cast<char>(c); });
    return;
  }
  // Written straight into room for the longest encoding and cut to size after, so that no
  // character pays for a check of the string's capacity.
  utf8.resize(text.size() * U8_MAX_LENGTH);
  auto* bytes = reinterpret_cast<std::uint8_t*>(utf8.data());
  std::size_t length = 0;
  for (char32_t c : text) {
    // A surrogate or a value beyond U+10FFFF has no UTF-8 form.
    const bool encodable = c < 0xD800 || (c > 0xDFFF && c <= 0x10FFFF);
    U8_APPEND_UNSAFE(bytes, length, encodable ? static_cast<UChar32>(c) : kReplacementCharacter);
  }
  utf8.resize(length);
}

}  // namespace velmora
