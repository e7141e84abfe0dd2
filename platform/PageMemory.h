#pragma once

#include <cstddef>

namespace velmora::platform {

// Read-write memory in whole pages straight from the system, zeroed, for large blocks that
// are given back as a whole. With `populate` the pages are made present at once, which spares
// a fault for each page of a block that will be written through. Returns nullptr when the
// system has no memory to give.
void* MapPages(std::size_t bytes, bool populate);

// Gives back what MapPages returned, with the same size.
void UnmapPages(void* pages, std::size_t bytes);

}  // namespace velmora::platform
