#include "engine/tags/ByteSource.h"

#include <algorithm>

namespace velmora {

std::size_t MemoryBytes::ReadAt(std::uint64_t offset, std::span<char> into) {
  if (offset >= bytes_.size()) return 0;
  const std::size_t count = std::min<std::uint64_t>(into.size(), bytes_.size() - offset);
  std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), count, into.begin());
  return count;
}

}  // namespace velmora
