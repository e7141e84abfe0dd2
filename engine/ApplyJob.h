#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Apply.h"
#include "engine/FileTable.h"
#include "engine/RenameLog.h"
#include "engine/Reporter.h"
#include "platform/Folder.h"

namespace velmora {

// A listed file that applying did not rename as asked, by its path, and why.
struct RefusedFile {
  std::string sourcePath;  // the file's path as the scan recorded it
  std::string shownName;   // its name as the grid listed it
  std::string reason;      // in Russian, true of the folder as it is once read again
};

// What an apply did, once the folder has been read again.
struct AppliedOutcome {
  ApplyReport report;
  std::vector<RefusedFile> refused;
};

// The whole apply, as the window and velmora-cli run it: renames every listed file whose row
// holds a new name, recording each rename in `log` (when given) before it is made; shows the
// table with its marks to `whileMarked` (when given); reads `folder` again; tells the
// files left under a temporary name. The window and the tool only present the outcome.
AppliedOutcome RunApply(
    const platform::Folder& folder, FileTable& table, Reporter& reporter, RenameLog* log,
    const std::function<void(const FileTable&, const ApplyReport&)>& whileMarked = {});

}  // namespace velmora
