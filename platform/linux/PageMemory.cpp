#include "platform/PageMemory.h"

#include <sys/mman.h>

namespace velmora::platform {

void* MapPages(std::size_t bytes, bool populate) {
  const int flags = MAP_PRIVATE | MAP_ANONYMOUS | (populate ? MAP_POPULATE : 0);
  void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, flags, -1, 0);
  return pages == MAP_FAILED ? nullptr : pages;
}

void UnmapPages(void* pages, std::size_t bytes) { munmap(pages, bytes); }

}  // namespace velmora::platform
