#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Undo.h"

namespace velmora {

// The journal file of an apply: one line per rename, in the order they were made, the old
// name, a tab and the new name, both relative to the folder and escaped as the listing
// escapes them.
std::string JournalText(const RenameJournal& journal);

// What is wrong with a journal file's text: the line (from 1) and the problem.
struct JournalError {
  int line = 0;
  std::string problem;
};

// The renames of a journal file's text, with their names relative to the folder.
std::variant<std::vector<JournalEntry>, JournalError> ParseJournal(std::string_view text);

// Reads the file `path` whole into `text`. Returns 0 or the system error code.
int ReadWholeFile(const std::string& path, std::string& text);

// Replaces the file `path` by `text`, or creates it. Returns 0 or the system error code.
int WriteWholeFile(const std::string& path, std::string_view text);

// Whether the file `path` can be written: it is opened for appending, and made (empty) when
// it is not there. Returns 0 or the system error code.
int CheckWritable(const std::string& path);

}  // namespace velmora
