#pragma once

#include "engine/FileTable.h"
#include "engine/Reporter.h"

namespace velmora {

// Runs Clear and forgets the listed paths: the table as a folder choice or a rescan starts it.
void EmptyTable(FileTable& table, Reporter& reporter);

// Empties the table and lists the current directory into it again.
void Rescan(FileTable& table, Reporter& reporter);

}  // namespace velmora
