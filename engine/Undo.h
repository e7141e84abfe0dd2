#pragma once

#include <string>
#include <vector>

#include "engine/Apply.h"
#include "engine/FileTable.h"
#include "engine/Reporter.h"

namespace velmora {

// One rename that applying made: the file's full path before and after.
struct JournalEntry {
  std::string before;
  std::string after;
};

// What an apply renamed, in its order, and the folder it worked in.
struct RenameJournal {
  std::string folderPrefix;
  std::vector<JournalEntry> renames;
};

// The renames of `report`, read from the table as applying left it (before the rescan).
RenameJournal JournalOf(const FileTable& table, const ApplyReport& report);

// A file that could not take its old name back, and why, in Russian.
struct UndoFailure {
  JournalEntry rename;
  std::string reason;
};

// Renames every file of the journal back to its old name, the last rename first, never
// replacing a file; a file that cannot go back stays as it is. Writes its own status text.
std::vector<UndoFailure> UndoRenames(const RenameJournal& journal, Reporter& reporter);

// The warning box's text for the files that could not go back; empty when there are none.
std::string UndoFailuresText(const std::vector<UndoFailure>& failures);

}  // namespace velmora
