// Fuzz target for the tag reader.
//
// An input is an MP3 file's bytes. Reading its tags reads nothing outside them and each byte
// a few times at most, and every field comes out as valid UTF-8 within the longest text a
// field keeps.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/Text.h"
#include "engine/tags/ByteSource.h"
#include "engine/tags/ParseTags.h"
#include "engine/tags/TextDecoding.h"
#include "tests/fuzz/FuzzSupport.h"

namespace velmora {
namespace {

using fuzz::Require;

class CheckedBytes final : public ByteSource {
 public:
  explicit CheckedBytes(std::span<const char> bytes) : memory_(bytes) {}

  std::uint64_t Size() const override { return memory_.Size(); }

  std::size_t ReadAt(std::uint64_t offset, std::span<char> into) override {
    Require(offset + into.size() <= memory_.Size(), "no read goes past the end");
    read_ += into.size();
    return memory_.ReadAt(offset, into);
  }

  std::uint64_t read() const { return read_; }

 private:
  MemoryBytes memory_;
  std::uint64_t read_ = 0;
};

}  // namespace
}  // namespace velmora

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora;
  CheckedBytes bytes(std::span(reinterpret_cast<const char*>(data), size));
  const TagFields fields = ParseTags(bytes);
  // The frame walk and the APE walk each read a byte at most twice; the end is read once.
  Require(bytes.read() <= 4 * size + 160, "each byte is read a few times at most");
  for (const std::string* field :
       {&fields.artist, &fields.title, &fields.album, &fields.albumArtist, &fields.track,
        &fields.disc, &fields.year, &fields.genre}) {
    Require(IsUtf8(*field), "a field is valid UTF-8");
    Require(field->size() <= kMaxFieldBytes, "a field keeps no more than the longest text");
    Require(fields.anyTag || field->empty(), "a field comes from a tag");
  }
  return 0;
}
