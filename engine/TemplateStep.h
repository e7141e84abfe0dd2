#pragma once

#include <string>

#include "engine/FileTable.h"
#include "engine/NameTemplate.h"
#include "engine/RenamingRules.h"

namespace velmora {

// The first step of a preview with the name template in use: the name the other rules then
// work on, the template's base name followed by the source's extension as it stands.
class TemplateStep {
 public:
  // Throws EngineError, in Russian, for a template with a fault, or for a counter start or
  // step that is no number.
  explicit TemplateStep(const RenamingRules& rules);

  // Whether the template names a tag, so that the files' tags must be read first.
  bool usesTags() const { return template_.UsesTags(); }

  // The name of `row` into `name`, and into `note` why it lacks something (a tag the
  // template needs outside its sections, or every tag: the file has none and its name stays
  // the source's, as it does when the template gives no base name at all); `note` is empty
  // when nothing is missing. The storage of both is reused.
  void NameOf(const FileTable& table, int row, std::string& name, std::string& note) const;

 private:
  static NameTemplate Parsed(const RenamingRules& rules);

  NameTemplate template_;
  std::int64_t counterStart_;
  std::int64_t counterStep_;
};

}  // namespace velmora
