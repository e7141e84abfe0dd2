#pragma once

#include "engine/FileTable.h"
#include "engine/Reporter.h"

namespace velmora {

// Empties the paths and texts of the listed rows and the row after them, and sets the file
// count to 0. Leaves the listed paths alone.
void Clear(FileTable& table, Reporter& reporter);

}  // namespace velmora
