#include "engine/tags/Apev2.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/tags/TextDecoding.h"
#include "engine/tags/WindowedReader.h"

namespace velmora {
namespace {

constexpr std::size_t kMaxKeyBytes = 255;

std::uint32_t LittleEndian(const char* at) {
  std::uint32_t value = 0;
  for (int index = 3; index >= 0; --index)
    value = value << 8 | static_cast<unsigned char>(at[index]);
  return value;
}

bool SameLetters(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return lower(x) == lower(y);
  });
}

std::string* FieldOf(TagFields& fields, std::string_view key) {
  static constexpr std::array<std::pair<std::string_view, std::string TagFields::*>, 9> kKeys{{
      {"Artist", &TagFields::artist},
      {"Title", &TagFields::title},
      {"Album", &TagFields::album},
      {"Album Artist", &TagFields::albumArtist},
      {"AlbumArtist", &TagFields::albumArtist},
      {"Track", &TagFields::track},
      {"Disc", &TagFields::disc},
      {"Year", &TagFields::year},
      {"Genre", &TagFields::genre},
  }};
  for (const auto& [name, field] : kKeys) {
    if (SameLetters(name, key)) return &(fields.*field);
  }
  return nullptr;
}

// Reads an item's key up to its NUL; false when it has none within the longest key.
bool TakeKey(WindowedReader& reader, std::string& key) {
  key.clear();
  char byte = 0;
  while (key.size() <= kMaxKeyBytes && reader.TakeByte(byte)) {
    if (byte == 0) return true;
    key += byte;
  }
  return false;
}

}  // namespace

bool IsApeFooter(std::span<const char, kApeFooterBytes> footer) {
  return std::string_view(footer.data(), 8) == "APETAGEX";
}

void ParseApeItems(ByteSource& bytes, std::span<const char, kApeFooterBytes> footer,
                   std::uint64_t footerOffset, TagFields& fields) {
  // The size counts the items and the footer, not a header.
  const std::uint64_t size = LittleEndian(footer.data() + 12);
  const std::uint32_t count = LittleEndian(footer.data() + 16);
  if (size < kApeFooterBytes || size - kApeFooterBytes > footerOffset) return;
  WindowedReader reader(bytes, footerOffset - (size - kApeFooterBytes), footerOffset);
  std::array<char, 8> itemHeader{};
  std::array<char, 4 * kMaxFieldBytes> value{};
  std::string key;
  for (std::uint32_t item = 0; item < count; ++item) {
    if (!reader.Take(itemHeader) || !TakeKey(reader, key)) return;
    const std::uint32_t length = LittleEndian(itemHeader.data());
    const std::uint32_t flags = LittleEndian(itemHeader.data() + 4);
    if (length > reader.Left()) return;
    std::string* field = FieldOf(fields, key);
    const bool isText = ((flags >> 1) & 3) == 0;
    if (field == nullptr || !field->empty() || !isText) {
      reader.Skip(length);
      continue;
    }
    const std::size_t taken = std::min<std::size_t>(length, value.size());
    if (!reader.Take(std::span(value).first(taken)) || !reader.Skip(length - taken)) return;
    *field = Utf8Text(std::string_view(value.data(), taken));
  }
}

}  // namespace velmora
