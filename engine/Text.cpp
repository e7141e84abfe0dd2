#include "engine/Text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <type_traits>

#include "engine/ControlEscapes.h"
#include "platform/Utf8Codec.h"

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

constexpr char32_t Windows1251ToUnicode(unsigned char byte) {
  if (byte < 0x80) return byte;
  if (byte >= 0xC0) return 0x0410 + (byte - 0xC0);
  return kWindows1251High[byte - 0x80];
}

// Windows-1252 bytes 0x80 to 0x9F; 0x81, 0x8D, 0x8F, 0x90 and 0x9D are left undefined. From
// 0xA0 on it is Latin-1: the byte is the code point.
constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,  // 88
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,  // 98
};

constexpr char32_t Windows1252ToUnicode(unsigned char byte) {
  if (byte < 0x80 || byte >= 0xA0) return byte;
  return kWindows1252High[byte - 0x80];
}

// Whether each byte from 0x80 on reads differently in the two code pages.
constexpr std::array<bool, 128> kTellsCodePagesApart = [] {
  std::array<bool, 128> apart{};
  for (unsigned byte = 0x80; byte <= 0xFF; ++byte) {
    apart[byte - 0x80] = Windows1251ToUnicode(static_cast<unsigned char>(byte)) !=
                         Windows1252ToUnicode(static_cast<unsigned char>(byte));
  }
  return apart;
}();

bool IsAsciiLetter(unsigned char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

// Tells a Windows-1252 name from a Windows-1251 one by how its letters group into words.
// A byte above 0x7F that reads alike in both code pages (dashes, quotes, ©, °) tells nothing
// and parts words as ASCII punctuation does; any other is a letter in one of them. A word that
// mixes such letters with ASCII letters, as "Björk" does, votes for Windows-1252: Russian
// words are Cyrillic throughout, while an accented Latin letter stands among ASCII ones. A word
// of two or more such letters alone votes for Windows-1251; one alone, as Russian "в" or
// French "à", does not vote. Letter case cannot help: both put the capitals at 0xC0 to 0xDF.
// Windows-1251 is kept unless Windows-1252 wins the vote.
bool ReadsAsWindows1252(std::string_view bytes) {
  int windows1251Votes = 0;
  int windows1252Votes = 0;
  int asciiLetters = 0;
  int highLetters = 0;
  const auto endWord = [&] {
    if (highLetters > 0 && asciiLetters > 0) {
      ++windows1252Votes;
    } else if (highLetters > 1) {
      ++windows1251Votes;
    }
    asciiLetters = 0;
    highLetters = 0;
  };
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsAsciiLetter(byte)) {
      ++asciiLetters;
    } else if (byte >= 0x80 && kTellsCodePagesApart[byte - 0x80]) {
      ++highLetters;
    } else {
      endWord();
    }
  }
  endWord();
  return windows1252Votes > windows1251Votes;
}

// Most names are ASCII, which reads the same in every encoding taken here: one byte, one
// character. No early exit, so that the loop runs over whole vectors.
template <typename Char>
bool AllAscii(std::basic_string_view<Char> text) {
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
  std::size_t i = 0;
  while (i < bytes.size()) {
    char32_t c = utf8::NextCodePoint(data, i, bytes.size());
    if (c == utf8::kIllFormed) {
      if (invalid == InvalidUtf8::kStop) return false;
      c = kReplacementCharacter;
    }
    out.push_back(c);
  }
  return true;
}

// 1 for a byte that leads a two-byte character, else 0.
std::uint8_t LeadsTwoBytes(std::uint8_t byte) {
  return static_cast<std::uint8_t>(static_cast<std::uint8_t>(byte - 0xC2) <= 0xDF - 0xC2);
}

// Three- and four-byte leads and bytes never used (0xC0, 0xC1, 0xF5 on): 1 for such a byte.
std::uint8_t Unexpected(std::uint8_t byte) {
  return static_cast<std::uint8_t>((byte >= 0xE0) | (static_cast<std::uint8_t>(byte - 0xC0) < 2));
}

std::uint8_t Trails(std::uint8_t byte) { return static_cast<std::uint8_t>((byte & 0xC0) == 0x80); }

// Whether the bytes are well-formed UTF-8 of one- and two-byte characters only, as all of
// Cyrillic is. Each byte is judged with the one before it, without branches.
bool IsUtf8OfTwoBytesAtMost(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return true;
  std::uint8_t wrong = static_cast<std::uint8_t>(Unexpected(data[0]) | Trails(data[0]) |
                                                 LeadsTwoBytes(data[size - 1]));
  for (std::size_t i = 1; i < size; ++i) {
    wrong |= static_cast<std::uint8_t>(Unexpected(data[i]) |
                                       (Trails(data[i]) ^ LeadsTwoBytes(data[i - 1])));
  }
  return wrong == 0;
}

}  // namespace

// A scan checks every name, and a preview every name it builds.
bool IsAscii(std::string_view bytes) { return AllAscii(bytes); }

bool IsAscii(std::u32string_view text) { return AllAscii(text); }

Text DecodeFileName(std::string_view bytes) {
  if (IsAscii(bytes)) return FromAscii(bytes);
  Text text;
  if (DecodeUtf8(bytes, InvalidUtf8::kStop, text)) return text;
  text.clear();
  if (ReadsAsWindows1252(bytes)) {
    for (char byte : bytes) text.push_back(Windows1252ToUnicode(static_cast<unsigned char>(byte)));
  } else {
    for (char byte : bytes) text.push_back(Windows1251ToUnicode(static_cast<unsigned char>(byte)));
  }
  return text;
}

bool IsUtf8(std::string_view bytes) {
  if (IsAscii(bytes)) return true;
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  if (IsUtf8OfTwoBytesAtMost(data, bytes.size())) return true;
  std::size_t i = 0;
  while (i < bytes.size()) {
    if (utf8::NextCodePoint(data, i, bytes.size()) == utf8::kIllFormed) return false;
  }
  return true;
}

std::string FileNameToUtf8(std::string_view bytes) {
  return IsUtf8(bytes) ? std::string(bytes) : ToUtf8(DecodeFileName(bytes));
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

std::string QuotedPath(std::string_view bytes) {
  std::string quoted = "«";
  AppendEscaped(quoted, ToUtf8(DecodePath(bytes)), ControlEscapes::kName);
  return quoted + "»";
}

Text FromUtf8(std::string_view utf8) {
  Text text;
  FromUtf8(utf8, text);
  return text;
}

void FromUtf8(std::string_view utf8, Text& text) {
  if (IsAscii(utf8)) {
    text.assign(utf8.begin(), utf8.end());
    return;
  }
  DecodeUtf8(utf8, InvalidUtf8::kReplace, text);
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
  // The exact length, so that a string made for the result holds no room it never fills.
  std::size_t length = 0;
  for (char32_t c : text) length += utf8::EncodedLength(c);
  utf8.reserve(length);
  for (char32_t c : text) utf8::AppendCodePoint(c, utf8);
}

}  // namespace velmora
