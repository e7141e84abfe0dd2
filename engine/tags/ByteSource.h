#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace velmora {

// The bytes of a file or of memory, read at offsets: what the tag parsers read from.
class ByteSource {
 public:
  virtual ~ByteSource() = default;

  virtual std::uint64_t Size() const = 0;

  // Reads up to `into.size()` bytes from `offset`, which lies within Size(); fewer at the
  // end and none when the read fails. Gives the count.
  virtual std::size_t ReadAt(std::uint64_t offset, std::span<char> into) = 0;
};

// Bytes held in memory, as the tests and the fuzz target give them.
class MemoryBytes final : public ByteSource {
 public:
  explicit MemoryBytes(std::span<const char> bytes) : bytes_(bytes) {}

  std::uint64_t Size() const override { return bytes_.size(); }
  std::size_t ReadAt(std::uint64_t offset, std::span<char> into) override;

 private:
  std::span<const char> bytes_;
};

}  // namespace velmora
