#include "engine/tags/Id3v1.h"

#include <string_view>

#include "engine/tags/Genres.h"
#include "engine/tags/TextDecoding.h"

namespace velmora {
namespace {

std::string FieldText(std::span<const char, kId3v1Bytes> bytes, std::size_t offset,
                      std::size_t length) {
  std::string_view text(bytes.data() + offset, length);
  text = text.substr(0, text.find('\0'));
  const std::size_t last = text.find_last_not_of(' ');
  return LegacyText(text.substr(0, last == std::string_view::npos ? 0 : last + 1));
}

}  // namespace

bool IsId3v1(std::span<const char, kId3v1Bytes> bytes) {
  return std::string_view(bytes.data(), 3) == "TAG";
}

void ParseId3v1(std::span<const char, kId3v1Bytes> bytes, TagFields& fields) {
  fields.title = FieldText(bytes, 3, 30);
  fields.artist = FieldText(bytes, 33, 30);
  fields.album = FieldText(bytes, 63, 30);
  fields.year = FieldText(bytes, 93, 4);
  // 1.1 gives the comment's last byte to the track when the one before it is zero.
  const auto track = static_cast<unsigned char>(bytes[126]);
  if (bytes[125] == 0 && track != 0) fields.track = std::to_string(track);
  fields.genre = std::string(GenreName(static_cast<unsigned char>(bytes[127])));
}

}  // namespace velmora
