#pragma once

#include <span>

#include "engine/tags/TagFields.h"

namespace velmora {

inline constexpr std::size_t kId3v1Bytes = 128;

// Whether the last 128 bytes of a file are an ID3v1 tag.
bool IsId3v1(std::span<const char, kId3v1Bytes> bytes);

// Reads an ID3v1 or ID3v1.1 tag into `fields`: its texts read as legacy file names are read
// (Windows-1251 or Windows-1252), the genre byte as the genre's name, the track byte of 1.1.
void ParseId3v1(std::span<const char, kId3v1Bytes> bytes, TagFields& fields);

}  // namespace velmora
