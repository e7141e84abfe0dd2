#pragma once

#include <string>

namespace velmora {

// The tags of one MP3 file as UTF-8 texts, "" where no tag gives the field.
struct TagFields {
  std::string artist = {};
  std::string title = {};
  std::string album = {};
  std::string albumArtist = {};
  std::string track = {};
  std::string disc = {};
  std::string year = {};
  std::string genre = {};
  // Whether the file had an ID3v2, APEv2 or ID3v1 tag at all, even an empty one.
  bool anyTag = false;

  bool operator==(const TagFields&) const = default;
};

}  // namespace velmora
