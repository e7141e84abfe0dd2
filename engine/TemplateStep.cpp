#include "engine/TemplateStep.h"

#include <string_view>
#include <variant>

#include "engine/EngineError.h"
#include "engine/EngineTexts.h"
#include "engine/IntegerConversion.h"
#include "engine/Text.h"

namespace velmora {

NameTemplate TemplateStep::Parsed(const RenamingRules& rules) {
  TemplateParse parsed = NameTemplate::Parse(ToUtf8(rules.nameTemplate));
  if (const auto* error = std::get_if<TemplateError>(&parsed)) throw EngineError(error->message);
  return std::get<NameTemplate>(std::move(parsed));
}

TemplateStep::TemplateStep(const RenamingRules& rules)
    : template_(Parsed(rules)),
      counterStart_(StrToInt(rules.counterStart)),
      counterStep_(StrToInt(rules.counterStep)) {}

void TemplateStep::NameOf(const FileTable& table, int row, std::string& name,
                          std::string& note) const {
  note.clear();
  const std::string_view source = table.text(row, kSourceColumn);
  // A row that Clear emptied names no file: there is nothing to build or to tell.
  if (source.empty()) {
    name.clear();
    return;
  }
  const std::string_view::size_type dot = source.rfind('.');
  const std::string_view stem = dot == std::string_view::npos ? source : source.substr(0, dot);
  const std::string_view extension =
      dot == std::string_view::npos ? std::string_view() : source.substr(dot);
  const TagFields& tags = table.tags(row);
  if (usesTags() && !tags.anyTag) {
    name.assign(source);
    note = texts::kNoTags;
    return;
  }
  const TemplateValues values{.artist = tags.artist,
                              .title = tags.title,
                              .album = tags.album,
                              .albumArtist = tags.albumArtist,
                              .track = tags.track,
                              .disc = tags.disc,
                              .year = tags.year,
                              .genre = tags.genre,
                              .name = stem,
                              .counter = counterStart_ + counterStep_ * row};
  const MissingFields missing = template_.Evaluate(values, name);
  for (const TemplateField field : missing) {
    if (!note.empty()) note += ", ";
    note += MissingFieldText(field);
  }
  // Nothing but the extension would name the file, hidden on Linux: it keeps its name.
  if (name.empty()) {
    name.assign(source);
    if (note.empty()) note = texts::kEmptyTemplateName;
    return;
  }
  name.append(extension);
}

}  // namespace velmora
