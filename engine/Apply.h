#pragma once

#include <functional>

#include "engine/FileTable.h"
#include "engine/Reporter.h"

namespace velmora {

// Called once the renames are done, with the outcome marks in column 2, before the table
// is cleared and the folder read again.
using RenamesDone = std::function<void(const FileTable&)>;

// Renames every listed file whose row holds a new name, marking column 2 with "1" or "+",
// then runs Clear, empties the path list and runs Search.
void Apply(FileTable& table, Reporter& reporter, const RenamesDone& renamesDone = {});

}  // namespace velmora
