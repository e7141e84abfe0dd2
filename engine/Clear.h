#pragma once

#include "engine/FileTable.h"
#include "engine/Reporter.h"

namespace velmora {

// Empties slots 0 to n and the cells of rows 1 to n + 1 (n = path-list entries) and sets
// the file count to 0. Leaves the path list, the row count and the current row alone.
void Clear(FileTable& table, Reporter& reporter);

}  // namespace velmora
