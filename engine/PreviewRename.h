#pragma once

#include <string>
#include <vector>

#include "engine/FileTable.h"
#include "engine/RenamingRules.h"
#include "engine/Reporter.h"

namespace velmora {

// A row whose name from the template lacks something, and what, in Russian.
struct TemplateNote {
  int row = 0;
  std::string reason;
};

// Writes the new name of every listed row: with the template in use, the rules work on the
// name it gives, and the rows whose name lacks a tag are returned. An invalid erase count
// throws EngineError out of the first row, leaving the status line at its first text; a
// template with a fault or a counter that is no number throws before any row changes.
std::vector<TemplateNote> PreviewRename(FileTable& table, const RenamingRules& rules,
                                        Reporter& reporter);

}  // namespace velmora
