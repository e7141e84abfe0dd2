#pragma once

#include <string>
#include <string_view>

namespace velmora {

// A name as the rename rules see it: one element per Unicode code point.
using Text = std::u32string;

// Whether every byte or code point is below 0x80, so that text and bytes read alike.
bool IsAscii(std::string_view bytes);
bool IsAscii(std::u32string_view text);

// Reads a file name's bytes: valid UTF-8 as UTF-8, anything else as Windows-1251 or, when its
// words read as Latin ones with accented letters, as Windows-1252; one byte one character
// (bytes the code page leaves undefined read as U+FFFD).
Text DecodeFileName(std::string_view bytes);

// Whether the bytes are valid UTF-8.
bool IsUtf8(std::string_view bytes);

// The same name as UTF-8: a valid UTF-8 name as it is, anything else read as DecodeFileName
// reads it.
std::string FileNameToUtf8(std::string_view bytes);

// Reads a path's bytes one "/"-separated component at a time, each as DecodeFileName reads
// a name, so that a UTF-8 folder holding a Windows-1251 name reads right in both parts.
Text DecodePath(std::string_view bytes);

// A path's bytes as a message names them: read as DecodePath reads them, its control
// characters escaped (ControlEscapes::kName), in «».
std::string QuotedPath(std::string_view bytes);

// Reads UTF-8 text; an invalid sequence reads as U+FFFD.
Text FromUtf8(std::string_view utf8);

// The same into `text`, replacing what it held; its storage is reused.
void FromUtf8(std::string_view utf8, Text& text);

std::string ToUtf8(std::u32string_view text);

// The same into `utf8`, replacing what it held; its storage is reused.
void ToUtf8(std::u32string_view text, std::string& utf8);

}  // namespace velmora
