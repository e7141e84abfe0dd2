#pragma once

#include <cstdint>
#include <span>

#include "engine/tags/ByteSource.h"
#include "engine/tags/TagFields.h"

namespace velmora {

inline constexpr std::size_t kApeFooterBytes = 32;

// Whether the 32 bytes are an APE tag's footer.
bool IsApeFooter(std::span<const char, kApeFooterBytes> footer);

// Reads the items of the APE tag whose footer lies at `footerOffset` of `bytes` into
// `fields`, reading only the text items it wants; a header before the items is not needed.
void ParseApeItems(ByteSource& bytes, std::span<const char, kApeFooterBytes> footer,
                   std::uint64_t footerOffset, TagFields& fields);

}  // namespace velmora
