#pragma once

#include <cstddef>

namespace velmora::platform {

// Read-write memory in whole pages straight from the system, zeroed, for large blocks that
// are given back as a whole. With `populate` the pages are made present at once, which spares
// a fault for each page of a block that will be written through. Returns nullptr when the
// system has no memory to give.
void* MapPages(std::size_t bytes, bool populate);

// The size of a large page, where the system has them (2 MiB).
inline constexpr std::size_t kLargePageSize = std::size_t{2} << 20;

// As MapPages, for `bytes` that are a whole number of large pages, which the system is asked
// to back with large pages: one fault then makes a large page present, where small pages
// would take a fault each. Where it has none to give, the pages are small ones, made present
// as they are written.
void* MapLargePages(std::size_t bytes);

// Gives back what MapPages or MapLargePages returned, with the same size.
void UnmapPages(void* pages, std::size_t bytes);

}  // namespace velmora::platform
