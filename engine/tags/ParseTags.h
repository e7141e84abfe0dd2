#pragma once

#include "engine/tags/ByteSource.h"
#include "engine/tags/TagFields.h"

namespace velmora {

// Reads the tags of an MP3 file's bytes: an ID3v2 tag at the start, then its end once for
// an ID3v1 tag in the last 128 bytes and an APEv2 tag before it or at the very end. Each
// field comes from the ID3v2 tag, else the APEv2 tag, else the ID3v1 tag. A broken or
// truncated tag gives what of it can be read.
TagFields ParseTags(ByteSource& bytes);

}  // namespace velmora
