#pragma once

// Builds the bytes of tags by hand, for tests that must control every byte of a tag.
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/tags/TagFields.h"

namespace velmora {

inline void PrintTo(const TagFields& fields, std::ostream* os) {
  *os << "{artist «" << fields.artist << "» title «" << fields.title << "» album «" << fields.album
      << "» album artist «" << fields.albumArtist << "» track «" << fields.track << "» disc «"
      << fields.disc << "» year «" << fields.year << "» genre «" << fields.genre << "»"
      << (fields.anyTag ? "" : " no tag") << "}";
}

}  // namespace velmora

namespace velmora::tag_bytes {

inline std::string BigEndian(std::uint32_t value, int length) {
  std::string bytes;
  for (int shift = 8 * (length - 1); shift >= 0; shift -= 8) {
    bytes += static_cast<char>(value >> shift & 0xFF);
  }
  return bytes;
}

inline std::string LittleEndian(std::uint32_t value) {
  std::string bytes;
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift & 0xFF);
  return bytes;
}

inline std::string Synchsafe(std::uint32_t value) {
  std::string bytes;
  for (int shift = 21; shift >= 0; shift -= 7) bytes += static_cast<char>(value >> shift & 0x7F);
  return bytes;
}

// Text frame bodies: the encoding byte, then the text.
inline std::string Latin1(const std::string& bytes) { return '\0' + bytes; }
inline std::string Utf8(const std::string& bytes) { return '\3' + bytes; }

inline std::string Utf16Units(const std::u16string& text, bool bigEndian) {
  std::string bytes;
  for (const char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

// Encoding 1, with a byte order mark.
inline std::string Utf16(const std::u16string& text, bool bigEndian = false) {
  return std::string("\1") + (bigEndian ? "\xFE\xFF" : "\xFF\xFE") + Utf16Units(text, bigEndian);
}

// Encoding 2.
inline std::string Utf16Be(const std::u16string& text) { return '\2' + Utf16Units(text, true); }

// A frame of `version` (2, 3 or 4) with its two flag bytes (none in 2.2).
inline std::string Frame(int version, const std::string& id, const std::string& body,
                         std::uint16_t flags = 0) {
  if (version == 2) return id + BigEndian(static_cast<std::uint32_t>(body.size()), 3) + body;
  const auto size = static_cast<std::uint32_t>(body.size());
  return id + (version == 4 ? Synchsafe(size) : BigEndian(size, 4)) + BigEndian(flags, 2) + body;
}

// The tag: its header, then `body` (the frames, after an extended header if any), then
// `padding` zero bytes.
inline std::string Id3v2(int version, const std::string& body, std::uint8_t flags = 0,
                         std::size_t padding = 0) {
  const auto size = static_cast<std::uint32_t>(body.size() + padding);
  return std::string("ID3") + static_cast<char>(version) + '\0' + static_cast<char>(flags) +
         Synchsafe(size) + body + std::string(padding, '\0');
}

// Puts a zero byte after every 0xFF that a false frame sync or a zero follows, and after
// one at the end.
inline std::string Unsynchronise(const std::string& bytes) {
  std::string out;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    out += bytes[at];
    const bool needsZero =
        bytes[at] == '\xFF' &&
        (at + 1 == bytes.size() || static_cast<unsigned char>(bytes[at + 1]) >= 0xE0 ||
         bytes[at + 1] == 0);
    if (needsZero) out += '\0';
  }
  return out;
}

// A picture frame body of `size` bytes of image data that holds false frame syncs.
inline std::string Picture(std::size_t size) {
  std::string data(size, '\0');
  for (std::size_t at = 0; at < size; ++at) data[at] = static_cast<char>(at % 7 ? 0xFF : 0xE5);
  return std::string("\0image/jpeg\0\3\0", 14) + data;
}

// An ID3v1 field of `length` bytes, NUL-padded.
inline std::string Padded(const std::string& text, std::size_t length) {
  return (text + std::string(length, '\0')).substr(0, length);
}

// ID3v1 when `track` is 0, else ID3v1.1.
inline std::string Id3v1(const std::string& title, const std::string& artist,
                         const std::string& album, const std::string& year, int track,
                         unsigned char genre) {
  std::string comment = Padded("", 30);
  if (track != 0) comment[29] = static_cast<char>(track);
  return "TAG" + Padded(title, 30) + Padded(artist, 30) + Padded(album, 30) + Padded(year, 4) +
         comment + static_cast<char>(genre);
}

struct ApeItem {
  std::string key;
  std::string value;
  std::uint32_t flags = 0;
};

// An APEv2 tag, with its header before the items when `withHeader`.
inline std::string Apev2(const std::vector<ApeItem>& items, bool withHeader = true) {
  std::string body;
  for (const ApeItem& item : items) {
    body += LittleEndian(static_cast<std::uint32_t>(item.value.size())) + LittleEndian(item.flags) +
            item.key + '\0' + item.value;
  }
  const auto size = static_cast<std::uint32_t>(body.size() + 32);
  const auto count = static_cast<std::uint32_t>(items.size());
  const auto frame = [&](std::uint32_t flags) {
    return "APETAGEX" + LittleEndian(2000) + LittleEndian(size) + LittleEndian(count) +
           LittleEndian(flags) + std::string(8, '\0');
  };
  const std::uint32_t hasHeader = withHeader ? 0x80000000u : 0;
  return (withHeader ? frame(hasHeader | 0x20000000u) : "") + body + frame(hasHeader);
}

// A few MPEG audio frames of silence to stand between the tags.
inline std::string Audio() {
  std::string frame = "\xFF\xFB\x90\x64" + std::string(413, '\0');
  std::string audio;
  for (int count = 0; count < 8; ++count) audio += frame;
  return audio;
}

}  // namespace velmora::tag_bytes
