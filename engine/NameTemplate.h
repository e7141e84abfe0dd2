#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A file's base name built from its tags by a template such as "%track:2% - %artist% -
// %title%".
//
// %artist%, %title%, %album%, %albumartist%, %track%, %disc%, %year% and %genre% stand for
// the tags, %name% for the source name without its extension and %n% for the counter; field
// names are written in ASCII lower case exactly so. %track% and %disc% stand for the number
// before a "/" ("3/12" is track 3 of 12). A number field (%track%, %disc%, %year%, %n%) may
// take a width from 1 to 9, as in %track:2%: its leading digits padded with zeros to that
// width ("3/12" gives "03", "7" at width 3 "007"); a value that starts with no digit is used
// as it stands. A section in square brackets, "[ - %album%]", is left out when a field
// written directly inside it is empty; sections may nest, each standing for itself. "%%" is
// a percent sign. The template's own text is used as typed; in the values, a character that
// cannot stand in a name on the platform becomes "_", and a byte that is not UTF-8 U+FFFD.
namespace velmora {

// The fields, in the order of the menu of fields.
enum class TemplateField : std::uint8_t {
  kArtist,
  kTitle,
  kAlbum,
  kAlbumArtist,
  kTrack,
  kDisc,
  kYear,
  kGenre,
  kName,
  kCounter,
};
inline constexpr std::size_t kTemplateFieldCount = 10;

struct TemplateFieldName {
  TemplateField field;
  std::string_view token;  // as the template writes it: "%artist%"
  std::string_view name;   // the Russian name: "Исполнитель"
};

// Every field in menu order.
std::span<const TemplateFieldName, kTemplateFieldCount> TemplateFieldNames();

// "нет тега «Исполнитель»": what a row is told of a field its name misses.
std::string MissingFieldText(TemplateField field);

// What one file gives the template: its tags and its source name without the extension, all
// UTF-8, and its counter. The views must outlive the evaluation only.
struct TemplateValues {
  std::string_view artist = {};
  std::string_view title = {};
  std::string_view album = {};
  std::string_view albumArtist = {};
  std::string_view track = {};
  std::string_view disc = {};
  std::string_view year = {};
  std::string_view genre = {};
  std::string_view name = {};
  std::int64_t counter = 0;
};

// Why a text is not a template: the Russian message and the 1-based position, in
// characters, of the mark where the fault is.
struct TemplateError {
  std::string message;
  std::size_t position = 0;

  bool operator==(const TemplateError&) const = default;
};

// The fields that were empty outside every section, each once, in the order the template
// first writes them; a field empty only inside sections left them out and is no loss.
class MissingFields {
 public:
  const TemplateField* begin() const { return fields_.data(); }
  const TemplateField* end() const { return fields_.data() + count_; }
  bool empty() const { return count_ == 0; }
  std::size_t size() const { return count_; }

 private:
  friend class NameTemplate;
  friend class TemplateParser;

  void push_back(TemplateField field) { fields_[count_++] = field; }

  std::array<TemplateField, kTemplateFieldCount> fields_{};
  std::uint8_t count_ = 0;
};

class NameTemplate;
using TemplateParse = std::variant<NameTemplate, TemplateError>;

class NameTemplate {
 public:
  // The template written in `text` (UTF-8), or why it is not one.
  static TemplateParse Parse(std::string_view text);

  // Whether a field other than %name% and %n% is written, so that tags must be read.
  bool UsesTags() const;

  struct Evaluation {
    std::string name;
    MissingFields missing;
  };
  Evaluation Evaluate(const TemplateValues& values) const;

  // The same into `name`, replacing what it held; its storage is reused, so that a preview
  // of many rows allocates once.
  MissingFields Evaluate(const TemplateValues& values, std::string& name) const;

 private:
  enum class PartKind : std::uint8_t { kText, kField, kSection };

  // A text is literals_[begin, begin + length); a field is `field` at `width` (0 for none);
  // a section holds the bits of the fields directly inside it and, in `begin`, the index of
  // the part after its "]".
  struct Part {
    PartKind kind = PartKind::kText;
    TemplateField field = TemplateField::kArtist;
    std::uint8_t width = 0;
    std::uint16_t fieldsInside = 0;
    std::size_t begin = 0;
    std::size_t length = 0;
  };

  NameTemplate() = default;

  std::vector<Part> parts_;
  std::string literals_;
  // The fields written outside every section, each once, in order.
  MissingFields fieldsOutside_;
  // Bit k for field k, wherever it is written.
  std::uint16_t fieldsUsed_ = 0;

  friend class TemplateParser;
};

}  // namespace velmora
