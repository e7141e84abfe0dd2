#pragma once

#include "engine/FileTable.h"
#include "engine/Reporter.h"
#include "platform/Folder.h"

namespace velmora {

// Runs Clear and forgets the listed paths: the table as a folder choice or a rescan starts it.
void EmptyTable(FileTable& table, Reporter& reporter);

// Empties the table and lists `folder` into it again.
void Rescan(const platform::Folder& folder, FileTable& table, Reporter& reporter);

}  // namespace velmora
