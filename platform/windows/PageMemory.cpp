#include "platform/PageMemory.h"

#include <windows.h>

namespace velmora::platform {

// Committed pages are made present as they are first written; Windows has no cheaper way
// for a block that is written through at once.
void* MapPages(std::size_t bytes, bool) {
  return VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

// Large pages need a privilege that programs do not hold by default: the pages are small ones.
void* MapLargePages(std::size_t bytes) { return MapPages(bytes, false); }

void UnmapPages(void* pages, std::size_t) { VirtualFree(pages, 0, MEM_RELEASE); }

}  // namespace velmora::platform
