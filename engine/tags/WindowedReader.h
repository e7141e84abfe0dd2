#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/tags/ByteSource.h"

namespace velmora {

// Reads a range of a ByteSource forwards: small pieces come from a window of up to 4 KiB
// read at once where they begin, and skipped bytes are not read at all. Nothing outside the
// range is read.
class WindowedReader {
 public:
  static constexpr std::size_t kWindowBytes = 4096;

  WindowedReader(ByteSource& bytes, std::uint64_t begin, std::uint64_t end);

  // Copies the next `into.size()` bytes; false when fewer remain or a read fails.
  bool Take(std::span<char> into);
  bool TakeByte(char& byte) { return Take({&byte, 1}); }

  // Passes over the next `count` bytes; false when fewer remain.
  bool Skip(std::uint64_t count);

  std::uint64_t Position() const { return position_; }
  std::uint64_t Left() const { return end_ - position_; }

  // Ends the range earlier, at `end` if that lies within it.
  void Limit(std::uint64_t end);

 private:
  ByteSource& bytes_;
  std::uint64_t position_;
  std::uint64_t end_;
  std::uint64_t windowStart_ = 0;
  std::size_t windowLength_ = 0;
  std::array<char, kWindowBytes> window_;
};

}  // namespace velmora
