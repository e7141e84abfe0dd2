#include "engine/tags/ParseTags.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/tags/Apev2.h"
#include "engine/tags/Id3v1.h"
#include "engine/tags/Id3v2.h"

namespace velmora {
namespace {

void FillFrom(TagFields& fields, const TagFields& next) {
  for (auto field :
       {&TagFields::artist, &TagFields::title, &TagFields::album, &TagFields::albumArtist,
        &TagFields::track, &TagFields::disc, &TagFields::year, &TagFields::genre}) {
    if ((fields.*field).empty()) fields.*field = next.*field;
  }
}

}  // namespace

TagFields ParseTags(ByteSource& bytes) {
  TagFields fields;
  fields.anyTag = ParseId3v2(bytes, fields);

  // The end holds an APE footer and an ID3v1 tag, each in its place, or either, or neither.
  std::array<char, kApeFooterBytes + kId3v1Bytes> tail{};
  const std::uint64_t size = bytes.Size();
  const std::size_t length = static_cast<std::size_t>(std::min<std::uint64_t>(size, tail.size()));
  const auto end = std::span(tail).first(length);
  if (bytes.ReadAt(size - length, end) != length) return fields;

  TagFields ape;
  TagFields id3v1;
  std::uint64_t apeEnd = size;
  if (length >= kId3v1Bytes && IsId3v1(end.last<kId3v1Bytes>())) {
    ParseId3v1(end.last<kId3v1Bytes>(), id3v1);
    id3v1.anyTag = true;
    apeEnd -= kId3v1Bytes;
  }
  const std::size_t footerEnd = length - static_cast<std::size_t>(size - apeEnd);
  if (footerEnd >= kApeFooterBytes) {
    const auto footer = end.first(footerEnd).last<kApeFooterBytes>();
    if (IsApeFooter(footer)) {
      ParseApeItems(bytes, footer, apeEnd - kApeFooterBytes, ape);
      ape.anyTag = true;
    }
  }
  FillFrom(fields, ape);
  FillFrom(fields, id3v1);
  fields.anyTag = fields.anyTag || ape.anyTag || id3v1.anyTag;
  return fields;
}

}  // namespace velmora
