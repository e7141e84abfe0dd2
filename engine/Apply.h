#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/FileTable.h"
#include "engine/RenameLog.h"
#include "engine/Reporter.h"
#include "platform/RenameNoReplace.h"

namespace velmora {

// What renaming did to one row that held a new name. A file left under a temporary name is
// told in the report's stranded files instead: a report holds a row for each of thousands of
// files, and a path in each would take five times their room.
struct RowRename {
  int row = 0;
  bool renamed = false;
  int errorCode = 0;  // the system error code of the failure, 0 on success
};

// An error that stopped the renames: the row being handled and the system error code.
struct ApplyFailure {
  int row = 0;
  int errorCode = 0;
};

// A file that could neither take its new name nor get its old one back.
struct StrandedFile {
  int row = 0;
  std::string sourcePath;
  std::string strandedPath;
};

struct ApplyReport {
  // The rows that held a new name, in the order they were handled.
  std::vector<RowRename> rows;
  std::optional<ApplyFailure> failure;
  std::vector<StrandedFile> stranded;

  bool AnyRenameRefused() const;
  // Why the row was not renamed, in Russian.
  std::string RefusalReason(const RowRename& row) const;
};

// Renames every listed file whose row holds a new name, and the file of the row after the
// list, marking the row's outcome with "1" or "+".
// With `log`, each rename is recorded there before it is made. An error that stops the
// renames is shown in the warning box before this returns. The table then still shows the
// marks: Rescan reads the folder again.
ApplyReport RenameListedRows(FileTable& table, Reporter& reporter, RenameLog* log = nullptr);

// Why a rename was refused or failed, in Russian.
std::string RefusalReason(const platform::RenameResult& result);

// Names each stranded file and where it now is in the warning box; shows nothing when the
// report has none. RunApply calls it once the folder has been read again.
void TellStrandedFiles(const ApplyReport& report, Reporter& reporter);

}  // namespace velmora
