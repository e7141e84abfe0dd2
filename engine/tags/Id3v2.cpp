#include "engine/tags/Id3v2.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/tags/Genres.h"
#include "engine/tags/TextDecoding.h"
#include "engine/tags/WindowedReader.h"

namespace velmora {
namespace {

// No text a field keeps needs more bytes of its frame than this.
constexpr std::size_t kMaxTextBytes = 4 * kMaxFieldBytes;

std::uint32_t Byte(const char* at, int index) { return static_cast<unsigned char>(at[index]); }

std::uint32_t BigEndian(const char* at, int length) {
  std::uint32_t value = 0;
  for (int index = 0; index < length; ++index) value = value << 8 | Byte(at, index);
  return value;
}

bool IsSynchsafe(const char* at) {
  return ((Byte(at, 0) | Byte(at, 1) | Byte(at, 2) | Byte(at, 3)) & 0x80) == 0;
}

std::uint32_t Synchsafe(const char* at) {
  return Byte(at, 0) << 21 | Byte(at, 1) << 14 | Byte(at, 2) << 7 | Byte(at, 3);
}

// Removes the zero byte that unsynchronisation put after each 0xFF; gives the new length.
std::size_t Resynchronise(std::span<char> bytes) {
  std::size_t length = 0;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    if (at > 0 && bytes[at] == 0 && bytes[at - 1] == '\xFF') continue;
    bytes[length++] = bytes[at];
  }
  return length;
}

// The tag's bytes after its header, as its frames see them.
class TagBody {
 public:
  virtual ~TagBody() = default;
  virtual bool Take(std::span<char> into) = 0;
  virtual bool Skip(std::uint64_t count) = 0;
  // How many bytes at most remain.
  virtual std::uint64_t Left() const = 0;
};

class PlainBody final : public TagBody {
 public:
  explicit PlainBody(WindowedReader& reader) : reader_(reader) {}
  bool Take(std::span<char> into) override { return reader_.Take(into); }
  bool Skip(std::uint64_t count) override { return reader_.Skip(count); }
  std::uint64_t Left() const override { return reader_.Left(); }

 private:
  WindowedReader& reader_;
};

// A tag unsynchronised as a whole (2.2 and 2.3): every byte must be read to know where a
// frame ends, so skipping reads too.
class UnsynchronisedBody final : public TagBody {
 public:
  explicit UnsynchronisedBody(WindowedReader& reader) : reader_(reader) {}

  bool Take(std::span<char> into) override {
    return std::all_of(into.begin(), into.end(), [this](char& byte) { return Next(byte); });
  }

  bool Skip(std::uint64_t count) override {
    char byte = 0;
    for (; count > 0; --count) {
      if (!Next(byte)) return false;
    }
    return true;
  }

  std::uint64_t Left() const override { return reader_.Left(); }

 private:
  bool Next(char& byte) {
    if (!reader_.TakeByte(byte)) return false;
    if (afterFF_ && byte == 0 && !reader_.TakeByte(byte)) return false;
    afterFF_ = byte == '\xFF';
    return true;
  }

  WindowedReader& reader_;
  bool afterFF_ = false;
};

std::string* FieldOf(TagFields& fields, std::string_view id) {
  static constexpr std::array<std::pair<std::string_view, std::string TagFields::*>, 17> kIds{{
      {"TPE1", &TagFields::artist},
      {"TIT2", &TagFields::title},
      {"TALB", &TagFields::album},
      {"TPE2", &TagFields::albumArtist},
      {"TRCK", &TagFields::track},
      {"TPOS", &TagFields::disc},
      {"TYER", &TagFields::year},
      {"TDRC", &TagFields::year},
      {"TCON", &TagFields::genre},
      {"TP1", &TagFields::artist},
      {"TT2", &TagFields::title},
      {"TAL", &TagFields::album},
      {"TP2", &TagFields::albumArtist},
      {"TRK", &TagFields::track},
      {"TPA", &TagFields::disc},
      {"TYE", &TagFields::year},
      {"TCO", &TagFields::genre},
  }};
  for (const auto& [name, field] : kIds) {
    if (name == id) return &(fields.*field);
  }
  return nullptr;
}

bool AllFilled(const TagFields& fields) {
  return !fields.artist.empty() && !fields.title.empty() && !fields.album.empty() &&
         !fields.albumArtist.empty() && !fields.track.empty() && !fields.disc.empty() &&
         !fields.year.empty() && !fields.genre.empty();
}

bool IsFrameId(std::string_view id) {
  return std::all_of(id.begin(), id.end(),
                     [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

// A recording time of 2.4, "2001-05-03T...", gives its year.
std::string YearOfTime(std::string text) {
  const std::size_t digits = text.find_first_not_of("0123456789");
  if (digits == 4) text.resize(4);
  return text;
}

std::string FieldText(std::string_view id, std::string_view body) {
  std::string text = Id3v2Text(body);
  if (id == "TCON" || id == "TCO") return ResolveGenre(text);
  if (id == "TDRC") return YearOfTime(std::move(text));
  return text;
}

// How a version lays out its frame headers and flags.
struct FrameLayout {
  int version;
  int idLength;
  int headerLength;
};

// The bytes between a frame's header and its text, or none when the frame cannot be read
// as text (compressed or encrypted).
std::optional<std::uint32_t> PrefixLength(const FrameLayout& layout, const char* header) {
  if (layout.version == 2) return 0;
  const std::uint32_t format = Byte(header, 9);
  if (layout.version == 3) {
    if (format & 0xC0) return std::nullopt;
    return (format & 0x20) ? 1 : 0;
  }
  if (format & 0x0C) return std::nullopt;
  return ((format & 0x40) ? 1 : 0) + ((format & 0x01) ? 4 : 0);
}

std::uint64_t FrameSize(const FrameLayout& layout, const char* header) {
  if (layout.version == 2) return BigEndian(header + 3, 3);
  const char* size = header + 4;
  // Some writers put plain integers into 2.4 tags: a byte with its high bit set tells so.
  if (layout.version == 4 && IsSynchsafe(size)) return Synchsafe(size);
  return BigEndian(size, 4);
}

void ReadFrames(TagBody& body, const FrameLayout& layout, TagFields& fields) {
  std::array<char, 10> header{};
  std::array<char, kMaxTextBytes> text{};
  const auto headerBytes = std::span(header).first(static_cast<std::size_t>(layout.headerLength));
  while (!AllFilled(fields) && body.Take(headerBytes)) {
    if (header[0] == 0) return;  // padding
    const std::string_view id(header.data(), static_cast<std::size_t>(layout.idLength));
    if (!IsFrameId(id)) return;
    const std::uint64_t size = FrameSize(layout, header.data());
    if (size > body.Left()) return;
    std::string* field = FieldOf(fields, id);
    const std::optional<std::uint32_t> prefix = PrefixLength(layout, header.data());
    if (field == nullptr || !field->empty() || !prefix || *prefix > size) {
      if (!body.Skip(size)) return;
      continue;
    }
    // 2.4 may end the prefix with the length of the text as it reads resynchronised.
    const bool hasDataLength = layout.version == 4 && (Byte(header.data(), 9) & 0x01);
    std::array<char, 4> dataLength{};
    if (!body.Skip(*prefix - (hasDataLength ? 4 : 0)) ||
        (hasDataLength && !body.Take(dataLength))) {
      return;
    }
    const std::uint64_t textBytes = size - *prefix;
    const std::size_t taken =
        static_cast<std::size_t>(std::min<std::uint64_t>(textBytes, text.size()));
    if (!body.Take(std::span(text).first(taken)) || !body.Skip(textBytes - taken)) return;
    std::size_t length = taken;
    if (layout.version == 4 && (Byte(header.data(), 9) & 0x02)) {
      length = Resynchronise(std::span(text).first(taken));
    }
    if (hasDataLength && IsSynchsafe(dataLength.data())) {
      length = std::min<std::size_t>(length, Synchsafe(dataLength.data()));
    }
    *field = FieldText(id, std::string_view(text.data(), length));
  }
}

}  // namespace

bool ParseId3v2(ByteSource& bytes, TagFields& fields) {
  WindowedReader reader(bytes, 0, bytes.Size());
  std::array<char, 10> header{};
  if (!reader.Take(header) || std::string_view(header.data(), 3) != "ID3") return false;
  const std::uint32_t version = Byte(header.data(), 3);
  if (version < 2 || version > 4 || Byte(header.data(), 4) == 0xFF ||
      !IsSynchsafe(header.data() + 6)) {
    return false;
  }
  reader.Limit(10 + static_cast<std::uint64_t>(Synchsafe(header.data() + 6)));
  const std::uint32_t flags = Byte(header.data(), 5);
  // A compressed 2.2 tag has no way defined to read it.
  if (version == 2 && (flags & 0x40)) return true;

  PlainBody plain(reader);
  UnsynchronisedBody unsynchronised(reader);
  TagBody& body = (version < 4 && (flags & 0x80)) ? static_cast<TagBody&>(unsynchronised) : plain;
  if (version > 2 && (flags & 0x40)) {
    std::array<char, 4> size{};
    if (!body.Take(size)) return true;
    if (version == 3 && !body.Skip(BigEndian(size.data(), 4))) return true;
    if (version == 4 && (!IsSynchsafe(size.data()) || Synchsafe(size.data()) < 4 ||
                         !body.Skip(Synchsafe(size.data()) - 4))) {
      return true;
    }
  }
  const FrameLayout layout =
      version == 2 ? FrameLayout{2, 3, 6} : FrameLayout{static_cast<int>(version), 4, 10};
  ReadFrames(body, layout, fields);
  return true;
}

}  // namespace velmora
