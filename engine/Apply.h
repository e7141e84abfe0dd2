#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/FileTable.h"
#include "engine/Reporter.h"
#include "platform/RenameNoReplace.h"

namespace velmora {

// What renaming did to one row that held a new name.
struct RowRename {
  int row = 0;
  platform::RenameResult result;
};

// An error that stopped the renames: the slot being handled and the system error code.
struct ApplyFailure {
  int slot = 0;
  int errorCode = 0;
};

// A file that could neither take its new name nor get its old one back.
struct StrandedFile {
  std::string sourcePath;
  std::string strandedPath;
};

struct ApplyReport {
  // The rows that held a new name, in the order they were handled.
  std::vector<RowRename> rows;
  std::optional<ApplyFailure> failure;
  std::vector<StrandedFile> stranded;

  bool AnyRenameRefused() const;
};

// Renames every listed file whose row holds a new name, marking column 2 with "1" or "+".
// An error that stops the renames is shown in the warning box before this returns. The
// table then still shows the marks: Rescan reads the folder again.
ApplyReport RenameListedRows(FileTable& table, Reporter& reporter);

// Why a rename was refused or failed, in Russian.
std::string RefusalReason(const platform::RenameResult& result);

// Names each stranded file and where it now is in the warning box; shows nothing when the
// report has none. Front ends call it once the folder has been read again.
void TellStrandedFiles(const ApplyReport& report, Reporter& reporter);

}  // namespace velmora
