#pragma once

#include "engine/tags/ByteSource.h"
#include "engine/tags/TagFields.h"

namespace velmora {

// Reads the ID3v2 tag (versions 2.2, 2.3 and 2.4) at the start of `bytes` into the empty
// fields of `fields`. Reads the first 4 KiB, walks the frame headers and reads only the text
// frames it wants, passing over pictures and all else. Whether there was a tag.
bool ParseId3v2(ByteSource& bytes, TagFields& fields);

}  // namespace velmora
