#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

// The longest text a tag field keeps, in bytes of UTF-8; a longer one is cut at a character.
inline constexpr std::size_t kMaxFieldBytes = 1024;

// Texts of tags as UTF-8, each up to its first NUL and cut to kMaxFieldBytes.

// Bytes marked as Latin-1, read as legacy file names are read: UTF-8 when they are valid
// UTF-8, else Windows-1251 or Windows-1252 (FileNameToUtf8).
std::string LegacyText(std::string_view bytes);

// UTF-8 bytes; an invalid sequence reads as U+FFFD.
std::string Utf8Text(std::string_view bytes);

// UTF-16 code units; an unpaired surrogate reads as U+FFFD.
std::string Utf16Text(std::string_view bytes, bool bigEndian);

// The body of an ID3v2 text frame: its encoding byte (0 Latin-1, 1 UTF-16 with a byte order
// mark, 2 UTF-16BE, 3 UTF-8), then the text. An unknown encoding reads as "".
std::string Id3v2Text(std::string_view body);

}  // namespace velmora
