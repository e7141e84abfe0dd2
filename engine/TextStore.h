#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace velmora {

// Texts kept one after another in large blocks: keeping a text costs a copy and, mostly, no
// allocation of its own, and thousands of names are freed at once. An allocation for each
// text made the worst-rule preview of 10000 names 1.84 times as long (11 interleaved pairs).
// A block is given back, or written again when it is the one being filled, once every
// reference into it is released; a text kept for long keeps its block however little else in
// it lives. Each kept text is followed by a NUL, so a reference to it or to its tail reads as
// a C string too.
class TextStore {
 public:
  // One reference to a kept text, to a literal or to the empty text, which takes no storage.
  // It is only made and given up through the store.
  class Ref {
   public:
    Ref() = default;
    std::string_view view() const { return {data_, size_}; }
    const char* c_str() const { return data_; }
    bool empty() const { return size_ == 0; }

   private:
    friend class TextStore;
    Ref(const char* data, std::uint32_t size, std::uint32_t block)
        : data_(data), size_(size), block_(block) {}

    const char* data_ = "";
    std::uint32_t size_ = 0;
    // The block counts the references into it; literals and the empty text are in none.
    std::uint32_t block_ = kNoBlock;
  };

  TextStore() = default;
  TextStore(const TextStore&) = delete;
  TextStore& operator=(const TextStore&) = delete;

  // Throws std::bad_alloc when memory runs out; nothing is kept then.
  Ref Keep(std::string_view text) { return Keep(text, {}); }
  // Keeps `head` followed by `tail` as one text.
  Ref Keep(std::string_view head, std::string_view tail);
  // A reference to a text that outlives the store, such as a string literal, which must be
  // followed by a NUL: it is neither copied nor counted.
  static Ref Literal(std::string_view text) {
    return {text.data(), static_cast<std::uint32_t>(text.size()), kNoBlock};
  }
  // Another reference to the text of `ref` from `offset` on, which must not be beyond its end.
  Ref Share(const Ref& ref, std::size_t offset = 0) {
    if (offset >= ref.size_) return {};
    if (ref.block_ != kNoBlock) ++blocks_[ref.block_].references;
    return {ref.data_ + offset, static_cast<std::uint32_t>(ref.size_ - offset), ref.block_};
  }
  // Gives up the reference, which then reads as the empty text. Inline: Clear gives up four
  // references per file, most of them to nothing.
  void Release(Ref& ref) {
    if (ref.block_ != kNoBlock && --blocks_[ref.block_].references == 0) Retire(ref.block_);
    ref = Ref{};
  }

  // The bytes of the blocks that hold texts, for measurements.
  std::size_t heldBytes() const;

 private:
  // The pages of a block, given back to the system when it goes.
  class Pages {
   public:
    Pages() = default;
    Pages(char* chars, std::size_t size) : chars_(chars), size_(size) {}
    Pages(Pages&& other) noexcept;
    Pages& operator=(Pages&& other) noexcept;
    ~Pages();
    char* get() const { return chars_; }

   private:
    char* chars_ = nullptr;
    std::size_t size_ = 0;
  };

  struct Block {
    Pages chars;
    std::size_t capacity = 0;
    std::size_t used = 0;
    std::size_t references = 0;
  };

  char* Room(std::size_t bytes, std::uint32_t& block);
  std::uint32_t FreshBlock(std::size_t capacity);
  void Retire(std::uint32_t block);

  std::vector<Block> blocks_;
  // Slots of blocks that were given back.
  std::vector<std::uint32_t> emptySlots_;
  std::uint32_t open_ = kNoBlock;

  static constexpr std::uint32_t kNoBlock = UINT32_MAX;
};

}  // namespace velmora
