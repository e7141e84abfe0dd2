#include "engine/tags/TextDecoding.h"

#include "engine/Text.h"

namespace velmora {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

std::string_view UpToNul(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

// Cuts valid UTF-8 to kMaxFieldBytes at the start of a character.
std::string Capped(std::string utf8) {
  if (utf8.size() <= kMaxFieldBytes) return utf8;
  std::size_t end = kMaxFieldBytes;
  while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
  utf8.resize(end);
  return utf8;
}

}  // namespace

std::string LegacyText(std::string_view bytes) {
  // No more bytes than the limit are needed, cut where no UTF-8 character goes on, so that
  // a long UTF-8 text still reads as UTF-8.
  std::string_view text = UpToNul(bytes);
  if (text.size() > kMaxFieldBytes) {
    std::size_t end = kMaxFieldBytes;
    while (end > kMaxFieldBytes - 4 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
      --end;
    }
    text = text.substr(0, end);
  }
  return Capped(FileNameToUtf8(text));
}

std::string Utf8Text(std::string_view bytes) {
  const std::string_view text = UpToNul(bytes).substr(0, kMaxFieldBytes + 4);
  return Capped(IsUtf8(text) ? std::string(text) : ToUtf8(FromUtf8(text)));
}

std::string Utf16Text(std::string_view bytes, bool bigEndian) {
  const auto unit = [&](std::size_t at) -> char32_t {
    const auto high = static_cast<unsigned char>(bytes[at + (bigEndian ? 0 : 1)]);
    const auto low = static_cast<unsigned char>(bytes[at + (bigEndian ? 1 : 0)]);
    return static_cast<char32_t>(high << 8 | low);
  };
  Text text;
  for (std::size_t at = 0; at + 1 < bytes.size() && text.size() < kMaxFieldBytes; at += 2) {
    char32_t code = unit(at);
    if (code == 0) break;
    if (code >= 0xD800 && code < 0xDC00 && at + 3 < bytes.size() && unit(at + 2) >= 0xDC00 &&
        unit(at + 2) < 0xE000) {
      code = 0x10000 + ((code - 0xD800) << 10) + (unit(at + 2) - 0xDC00);
      at += 2;
    } else if (code >= 0xD800 && code < 0xE000) {
      code = kReplacementCharacter;
    }
    text += code;
  }
  return Capped(ToUtf8(text));
}

std::string Id3v2Text(std::string_view body) {
  if (body.empty()) return {};
  const std::string_view text = body.substr(1);
  switch (body.front()) {
    case 0:
      return LegacyText(text);
    case 1:
      if (text.starts_with("\xFF\xFE")) return Utf16Text(text.substr(2), false);
      if (text.starts_with("\xFE\xFF")) return Utf16Text(text.substr(2), true);
      return Utf16Text(text, true);
    case 2:
      return Utf16Text(text, true);
    case 3:
      return Utf8Text(text);
    default:
      return {};
  }
}

}  // namespace velmora
