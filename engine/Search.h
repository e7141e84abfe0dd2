#pragma once

#include "engine/FileTable.h"
#include "engine/Reporter.h"

namespace velmora {

// Lists the MP3 files of the process's current directory into the table. Expects the
// state that Clear and an emptied path list leave.
void Search(FileTable& table, Reporter& reporter);

}  // namespace velmora
