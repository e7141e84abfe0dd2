#include "engine/tags/WindowedReader.h"

#include <algorithm>
#include <cstring>

namespace velmora {

WindowedReader::WindowedReader(ByteSource& bytes, std::uint64_t begin, std::uint64_t end)
    : bytes_(bytes), position_(begin), end_(std::max(begin, end)) {}

bool WindowedReader::Take(std::span<char> into) {
  if (into.size() > Left()) return false;
  const bool inWindow =
      position_ >= windowStart_ && position_ + into.size() <= windowStart_ + windowLength_;
  if (!inWindow && into.size() > kWindowBytes) {
    if (bytes_.ReadAt(position_, into) != into.size()) return false;
    position_ += into.size();
    return true;
  }
  if (!inWindow) {
    windowStart_ = position_;
    windowLength_ = bytes_.ReadAt(
        position_, std::span(window_).first(std::min<std::uint64_t>(kWindowBytes, Left())));
    if (windowLength_ < into.size()) return false;
  }
  if (!into.empty()) {
    std::memcpy(into.data(), window_.data() + (position_ - windowStart_), into.size());
  }
  position_ += into.size();
  return true;
}

bool WindowedReader::Skip(std::uint64_t count) {
  if (count > Left()) return false;
  position_ += count;
  return true;
}

void WindowedReader::Limit(std::uint64_t end) { end_ = std::clamp(end, position_, end_); }

}  // namespace velmora
