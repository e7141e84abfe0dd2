#include "engine/NameTemplate.h"

#include <charconv>
#include <optional>
#include <utility>

#include "engine/EngineTexts.h"
#include "platform/NameRules.h"
#include "platform/Utf8Codec.h"

namespace velmora {
namespace {

constexpr std::array<TemplateFieldName, kTemplateFieldCount> kFieldNames = {{
    {TemplateField::kArtist, "%artist%", texts::kFieldArtist},
    {TemplateField::kTitle, "%title%", texts::kFieldTitle},
    {TemplateField::kAlbum, "%album%", texts::kFieldAlbum},
    {TemplateField::kAlbumArtist, "%albumartist%", texts::kFieldAlbumArtist},
    {TemplateField::kTrack, "%track%", texts::kFieldTrack},
    {TemplateField::kDisc, "%disc%", texts::kFieldDisc},
    {TemplateField::kYear, "%year%", texts::kFieldYear},
    {TemplateField::kGenre, "%genre%", texts::kFieldGenre},
    {TemplateField::kName, "%name%", texts::kFieldName},
    {TemplateField::kCounter, "%n%", texts::kFieldCounter},
}};

constexpr std::uint16_t Bit(TemplateField field) {
  return static_cast<std::uint16_t>(1U << static_cast<unsigned>(field));
}

constexpr std::uint16_t kNumberFields = Bit(TemplateField::kTrack) | Bit(TemplateField::kDisc) |
                                        Bit(TemplateField::kYear) | Bit(TemplateField::kCounter);
constexpr std::uint16_t kFieldsOfNoTag = Bit(TemplateField::kName) | Bit(TemplateField::kCounter);

// The field whose name is `key`, as "artist" in "%artist%".
const TemplateFieldName* FieldNamed(std::string_view key) {
  for (const TemplateFieldName& entry : kFieldNames) {
    if (entry.token.substr(1, entry.token.size() - 2) == key) return &entry;
  }
  return nullptr;
}

// The 1-based character position of the byte at `index`: one character for each byte that
// does not continue a UTF-8 sequence.
std::size_t PositionOf(std::string_view text, std::size_t index) {
  std::size_t position = 1;
  for (std::size_t k = 0; k < index; ++k) {
    if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) ++position;
  }
  return position;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Which ASCII characters may stand in a name, asked of the platform once: the preview asks
// for every character of every value.
const std::array<bool, 0x80>& AsciiMayStandInName() {
  static const std::array<bool, 0x80> mayStand = [] {
    std::array<bool, 0x80> table{};
    for (char32_t c = 0; c < 0x80; ++c) table[c] = platform::CharacterMayStandInName(c);
    return table;
  }();
  return mayStand;
}

constexpr char kStandIn = '_';

// Appends a value's characters, each that cannot stand in a name as "_" and each ill-formed
// sequence as U+FFFD. The characters between those go in as one run.
void AppendValue(std::string_view value, const std::array<bool, 0x80>& asciiMayStand,
                 std::string& name) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(value.data());
  std::size_t run = 0;
  std::size_t i = 0;
  while (i < value.size()) {
    const std::size_t start = i;
    char32_t c = bytes[i] < 0x80 ? bytes[i++] : utf8::NextCodePoint(bytes, i, value.size());
    const bool wellFormed = c != utf8::kIllFormed;
    if (c < 0x80 ? asciiMayStand[c] : wellFormed && platform::CharacterMayStandInName(c)) continue;
    name.append(value.substr(run, start - run));
    run = i;
    if (!wellFormed) c = 0xFFFD;
    if (platform::CharacterMayStandInName(c)) {
      utf8::AppendCodePoint(c, name);
    } else {
      name += kStandIn;
    }
  }
  name.append(value.substr(run));
}

// A number field at a width: its leading digits padded with zeros; a value that starts with
// no digit as it stands.
void AppendNumber(std::string_view value, std::size_t width,
                  const std::array<bool, 0x80>& asciiMayStand, std::string& name) {
  std::size_t digits = 0;
  while (digits < value.size() && IsDigit(value[digits])) ++digits;
  if (digits == 0) {
    AppendValue(value, asciiMayStand, name);
    return;
  }
  if (digits < width) name.append(width - digits, '0');
  name.append(value.substr(0, digits));
}

// "3/12" is the third of twelve; the name takes the number before the "/".
std::string_view NumberOf(std::string_view value) { return value.substr(0, value.find('/')); }

}  // namespace

std::span<const TemplateFieldName, kTemplateFieldCount> TemplateFieldNames() { return kFieldNames; }

std::string MissingFieldText(TemplateField field) {
  return texts::MissingTag(kFieldNames[static_cast<std::size_t>(field)].name);
}

// Reads a template's text left to right into its parts, keeping the sections still open.
class TemplateParser {
 public:
  explicit TemplateParser(std::string_view text) : text_(text) {}

  TemplateParse Parse() {
    std::size_t i = 0;
    while (i < text_.size()) {
      const char c = text_[i];
      if (c == '%' && i + 1 < text_.size() && text_[i + 1] == '%') {
        AddText(c);
        i += 2;
      } else if (c == '%') {
        const std::size_t close = text_.find('%', i + 1);
        if (close == std::string_view::npos) {
          const std::size_t position = PositionOf(text_, i);
          return TemplateError{texts::UnclosedTemplateField(position), position};
        }
        if (std::optional<TemplateError> error = AddField(i, close)) return std::move(*error);
        i = close + 1;
      } else if (c == '[') {
        openSections_.push_back({parsed_.parts_.size(), i});
        parsed_.parts_.push_back({.kind = NameTemplate::PartKind::kSection});
        ++i;
      } else if (c == ']') {
        if (openSections_.empty()) {
          const std::size_t position = PositionOf(text_, i);
          return TemplateError{texts::UnopenedTemplateSection(position), position};
        }
        parsed_.parts_[openSections_.back().part].begin = parsed_.parts_.size();
        openSections_.pop_back();
        // The text after a section is not the section's: it stays when the section goes.
        textAfterSection_ = true;
        ++i;
      } else {
        AddText(c);
        ++i;
      }
    }
    if (!openSections_.empty()) {
      const std::size_t position = PositionOf(text_, openSections_.front().index);
      return TemplateError{texts::UnclosedTemplateSection(position), position};
    }
    return std::move(parsed_);
  }

 private:
  struct OpenSection {
    std::size_t part;   // the index of its section part
    std::size_t index;  // the byte index of its "["
  };

  void AddText(char c) {
    std::vector<NameTemplate::Part>& parts = parsed_.parts_;
    if (parts.empty() || parts.back().kind != NameTemplate::PartKind::kText || textAfterSection_) {
      parts.push_back({.kind = NameTemplate::PartKind::kText, .begin = parsed_.literals_.size()});
      textAfterSection_ = false;
    }
    parsed_.literals_ += c;
    ++parts.back().length;
  }

  // The field written from the "%" at byte `open` to the one at byte `close`.
  std::optional<TemplateError> AddField(std::size_t open, std::size_t close) {
    const std::string_view token = text_.substr(open, close - open + 1);
    const std::string_view inner = token.substr(1, token.size() - 2);
    const std::size_t colon = inner.find(':');
    const std::size_t position = PositionOf(text_, open);
    const TemplateFieldName* entry = FieldNamed(inner.substr(0, colon));
    if (entry == nullptr) return TemplateError{texts::UnknownTemplateField(token), position};
    const TemplateField field = entry->field;
    std::uint8_t width = 0;
    if (colon != std::string_view::npos) {
      if ((Bit(field) & kNumberFields) == 0) {
        return TemplateError{texts::WidthOfTextField(token, position), position};
      }
      const std::string_view digits = inner.substr(colon + 1);
      if (digits.size() != 1 || digits[0] < '1' || digits[0] > '9') {
        return TemplateError{texts::BadTemplateWidth(token, position), position};
      }
      width = static_cast<std::uint8_t>(digits[0] - '0');
    }
    parsed_.parts_.push_back(
        {.kind = NameTemplate::PartKind::kField, .field = field, .width = width});
    parsed_.fieldsUsed_ |= Bit(field);
    if (!openSections_.empty()) {
      parsed_.parts_[openSections_.back().part].fieldsInside |= Bit(field);
    } else if ((fieldsOutside_ & Bit(field)) == 0) {
      fieldsOutside_ |= Bit(field);
      parsed_.fieldsOutside_.push_back(field);
    }
    return std::nullopt;
  }

  std::string_view text_;
  NameTemplate parsed_;
  // The sections not closed yet, the innermost last.
  std::vector<OpenSection> openSections_;
  // The bits of the fields written outside every section so far.
  std::uint16_t fieldsOutside_ = 0;
  // Whether a "]" came since the last text part: the next text is a part of its own.
  bool textAfterSection_ = false;
};

TemplateParse NameTemplate::Parse(std::string_view text) { return TemplateParser(text).Parse(); }

bool NameTemplate::UsesTags() const { return (fieldsUsed_ & ~kFieldsOfNoTag) != 0; }

NameTemplate::Evaluation NameTemplate::Evaluate(const TemplateValues& values) const {
  Evaluation evaluation;
  evaluation.missing = Evaluate(values, evaluation.name);
  return evaluation;
}

MissingFields NameTemplate::Evaluate(const TemplateValues& values, std::string& name) const {
  // -9223372036854775808 is the longest counter.
  char counterText[24];
  const std::to_chars_result counter =
      std::to_chars(counterText, counterText + sizeof counterText, values.counter);
  const std::array<std::string_view, kTemplateFieldCount> fieldText = {
      values.artist,
      values.title,
      values.album,
      values.albumArtist,
      NumberOf(values.track),
      NumberOf(values.disc),
      values.year,
      values.genre,
      values.name,
      std::string_view(counterText, static_cast<std::size_t>(counter.ptr - counterText)),
  };
  std::uint16_t empty = 0;
  std::size_t valueBytes = 0;
  for (std::size_t k = 0; k < kTemplateFieldCount; ++k) {
    if ((fieldsUsed_ & (1U << k)) == 0) continue;
    if (fieldText[k].empty()) empty |= static_cast<std::uint16_t>(1U << k);
    valueBytes += fieldText[k].size();
  }

  const std::array<bool, 0x80>& asciiMayStand = AsciiMayStandInName();
  name.clear();
  name.reserve(literals_.size() + valueBytes);
  std::size_t k = 0;
  while (k < parts_.size()) {
    const Part& part = parts_[k];
    ++k;
    switch (part.kind) {
      case PartKind::kText:
        name.append(literals_, part.begin, part.length);
        break;
      case PartKind::kField: {
        const std::string_view text = fieldText[static_cast<std::size_t>(part.field)];
        if (part.width == 0) {
          AppendValue(text, asciiMayStand, name);
        } else {
          AppendNumber(text, part.width, asciiMayStand, name);
        }
        break;
      }
      case PartKind::kSection:
        if ((part.fieldsInside & empty) != 0) k = part.begin;
        break;
    }
  }

  MissingFields missing;
  for (const TemplateField field : fieldsOutside_) {
    if ((Bit(field) & empty) != 0) missing.push_back(field);
  }
  return missing;
}

}  // namespace velmora
