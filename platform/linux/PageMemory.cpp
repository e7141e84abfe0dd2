#include "platform/PageMemory.h"

#include <sys/mman.h>

#include <cstdint>

namespace velmora::platform {

void* MapPages(std::size_t bytes, bool populate) {
  const int flags = MAP_PRIVATE | MAP_ANONYMOUS | (populate ? MAP_POPULATE : 0);
  void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, flags, -1, 0);
  return pages == MAP_FAILED ? nullptr : pages;
}

// A transparent huge page backs only an aligned whole range: one large page more is mapped
// and the pages before and after the aligned range are given back.
void* MapLargePages(std::size_t bytes) {
  const std::size_t mapped = bytes + kLargePageSize;
  void* raw = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = (start + kLargePageSize - 1) & ~(kLargePageSize - 1);
  if (aligned > start) munmap(raw, aligned - start);
  const std::uintptr_t end = aligned + bytes;
  if (start + mapped > end) munmap(reinterpret_cast<void*>(end), start + mapped - end);
  void* pages = reinterpret_cast<void*>(aligned);
  // Only advice: a system that keeps huge pages for itself gives small ones.
  madvise(pages, bytes, MADV_HUGEPAGE);
  return pages;
}

void UnmapPages(void* pages, std::size_t bytes) { munmap(pages, bytes); }

}  // namespace velmora::platform
