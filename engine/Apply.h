#pragma once

#include "engine/FileTable.h"
#include "engine/Reporter.h"

namespace velmora {

// Renames every listed file whose row holds a new name, marking column 2 with "1" or "+",
// then runs Clear, empties the path list and runs Search.
void Apply(FileTable& table, Reporter& reporter);

}  // namespace velmora
