#pragma once

#include "engine/FileTable.h"
#include "engine/RenamingRules.h"
#include "engine/Reporter.h"

namespace velmora {

// Writes the new name of every listed row. An invalid erase count throws EngineError out of
// the first row, leaving the status line at its first text.
void PreviewRename(FileTable& table, const RenamingRules& rules, Reporter& reporter);

}  // namespace velmora
