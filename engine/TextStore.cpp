#include "engine/TextStore.h"

#include <cstring>
#include <new>
#include <utility>

#include "platform/PageMemory.h"

namespace velmora {
namespace {

// The first block is small and its pages are made present as they are written, so that a
// small folder, or the window at its start, takes only what it writes. A table that needs a
// second block is listing thousands of files: each later block is one large page, which a
// single fault makes present where its small pages took 512. A preview of the worst rule
// over 10000 names, 10 MB of texts, took 0.7 of the time with them.
constexpr std::size_t kFirstBlockSize = 256 * 1024;
constexpr std::size_t kBlockSize = platform::kLargePageSize;
// A longer text gets a block of its own: sharing one would leave too much of it unused.
constexpr std::size_t kLongestSharedText = kFirstBlockSize / 4;

}  // namespace

TextStore::Ref TextStore::Keep(std::string_view head, std::string_view tail) {
  const std::size_t size = head.size() + tail.size();
  if (size == 0) return {};
  if (size >= UINT32_MAX) throw std::bad_alloc();
  std::uint32_t block = kNoBlock;
  char* room = Room(size + 1, block);
  if (!head.empty()) std::memcpy(room, head.data(), head.size());
  if (!tail.empty()) std::memcpy(room + head.size(), tail.data(), tail.size());
  room[size] = '\0';
  ++blocks_[block].references;
  return {room, static_cast<std::uint32_t>(size), block};
}

std::size_t TextStore::heldBytes() const {
  std::size_t bytes = 0;
  for (const Block& block : blocks_) bytes += block.capacity;
  return bytes;
}

char* TextStore::Room(std::size_t bytes, std::uint32_t& block) {
  if (bytes > kLongestSharedText) {
    block = FreshBlock(bytes);
    blocks_[block].used = bytes;
    return blocks_[block].chars.get();
  }
  if (open_ == kNoBlock || blocks_[open_].capacity - blocks_[open_].used < bytes) {
    open_ = FreshBlock(blocks_.empty() ? kFirstBlockSize : kBlockSize);
  }
  block = open_;
  Block& open = blocks_[open_];
  char* room = open.chars.get() + open.used;
  open.used += bytes;
  return room;
}

std::uint32_t TextStore::FreshBlock(std::size_t capacity) {
  // A long text after the first block is written through at once: making its pages present
  // in one call costs less than a fault for each.
  void* pages = capacity == kBlockSize ? platform::MapLargePages(capacity)
                                       : platform::MapPages(capacity, !blocks_.empty());
  if (pages == nullptr) throw std::bad_alloc();
  Pages chars(static_cast<char*>(pages), capacity);
  // Retiring a block then never allocates: it runs where references are given up, in
  // destructors too.
  emptySlots_.reserve(blocks_.size() + 1);
  std::uint32_t slot = kNoBlock;
  if (emptySlots_.empty()) {
    blocks_.emplace_back();
    slot = static_cast<std::uint32_t>(blocks_.size() - 1);
  } else {
    slot = emptySlots_.back();
    emptySlots_.pop_back();
  }
  blocks_[slot] = Block{std::move(chars), capacity, 0, 0};
  return slot;
}

// The open block stays open, emptied, so that a table emptied and filled again, as by a
// rescan, writes into pages it has; another block is given back.
void TextStore::Retire(std::uint32_t block) {
  Block& retired = blocks_[block];
  retired.used = 0;
  if (block == open_) return;
  retired.chars = Pages();
  retired.capacity = 0;
  emptySlots_.push_back(block);
}

TextStore::Pages::Pages(Pages&& other) noexcept
    : chars_(std::exchange(other.chars_, nullptr)), size_(other.size_) {}

TextStore::Pages& TextStore::Pages::operator=(Pages&& other) noexcept {
  if (this != &other) {
    if (chars_ != nullptr) platform::UnmapPages(chars_, size_);
    chars_ = std::exchange(other.chars_, nullptr);
    size_ = other.size_;
  }
  return *this;
}

TextStore::Pages::~Pages() {
  if (chars_ != nullptr) platform::UnmapPages(chars_, size_);
}

}  // namespace velmora
