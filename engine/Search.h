#pragma once

#include <string_view>

#include "engine/FileTable.h"
#include "engine/Reporter.h"
#include "platform/Folder.h"

namespace velmora {

// Whether the scan lists a file of this name: its extension, the text after the last "."
// (the whole name when there is none), reads "mp3" in any letter case.
bool HasMp3Extension(std::string_view name);

// Lists the MP3 files of `folder` into the table. Expects the state that Clear and forgotten
// listed paths leave.
void Search(const platform::Folder& folder, FileTable& table, Reporter& reporter);

}  // namespace velmora
