#pragma once

#include <atomic>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/tags/TagFields.h"

namespace velmora {

// Reads the tags of the file `path` (native bytes; UTF-8 on Windows) as ParseTags reads
// them. A file that cannot be opened or read gives empty fields.
TagFields ReadTags(const std::string& path);

// Reads the tags of every file of `paths` on `threads` threads of its own, giving them in
// the order of `paths`. `progress` is called on the calling thread now and then with how
// many files are read, and once at the end. When `stop` is set the threads stop after the
// file each is reading, and the files not reached keep empty fields.
std::vector<TagFields> ReadTagsOfFiles(std::span<const std::string> paths, int threads,
                                       const std::function<void(int done)>& progress,
                                       const std::atomic<bool>& stop);

}  // namespace velmora
