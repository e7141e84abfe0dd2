#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/RenameLog.h"

namespace velmora {

// The journal file of an apply. Its first line names the format, its second the folder
// ("folder", a tab, the folder followed by the separator); then one line per rename, written
// before the rename is made: the old name, a tab, the new name, both relative to the folder,
// a tab and the file's identity (device and node, in decimal, joined by ":"). Names are
// escaped as the listing escapes them. A closing line "end" tells that nothing is missing.
class JournalFile : public RenameLog {
 public:
  // Creates `path` anew for an apply in `folderPrefix`; an existing file or link there is
  // refused. error() tells whether it was made.
  JournalFile(const std::string& path, const std::string& folderPrefix);
  ~JournalFile() override;
  JournalFile(const JournalFile&) = delete;
  JournalFile& operator=(const JournalFile&) = delete;

  // 0, or the system error code of the first call on the file that failed.
  int error() const { return error_; }

  int Ahead(std::span<const RenameAhead> renames) override;
  // velmora-cli applies straight after its scan.
  bool ScannedJustBefore() const override { return true; }

  // Writes the closing line and closes the file. Returns error().
  int Close();

 private:
  int Write(std::string_view text);

  int descriptor_ = -1;
  int error_ = 0;
  std::string lines_;
};

// Appends the line of one rename, with its line feed, to `out`.
void AppendJournalLine(std::string& out, const RenameAhead& rename);

// What is wrong with a line of a journal: the line (from 1) and the problem.
struct JournalError {
  std::uint64_t line = 0;
  std::string problem;
};

// The rename of one line of a journal; the old name must be a plain name of the folder.
std::variant<LoggedRename, std::string> ParseJournalLine(std::string_view line);

// A journal that was read through and found whole or cut.
struct JournalSummary {
  std::string folderPrefix;
  std::uint64_t firstRename = 0;  // the offset of the first rename line
  std::uint64_t renamesEnd = 0;   // the offset just after the last whole rename line
  bool cut = false;               // no closing line: the apply ended before writing it
};

// Reads the journal open as `descriptor` (of `size` bytes) through, checking every line,
// in memory bounded whatever its size.
std::variant<JournalSummary, JournalError> ReadJournal(int descriptor, std::uint64_t size);

// Gives the lines of a file's region from the last to the first, each without its line
// feed, in memory bounded by the longest line a journal may have.
class BackwardLines {
 public:
  BackwardLines(int descriptor, std::uint64_t start, std::uint64_t end)
      : descriptor_(descriptor), start_(start), end_(end) {}
  // `error` when the file grew shorter than the region while it was read.
  static constexpr int kShortened = -1;

  // The line before the last one given; false once the region's start is reached. Returns
  // false and sets `error` when the file cannot be read.
  bool Previous(std::string& line, int& error);

 private:
  const int descriptor_;
  const std::uint64_t start_;
  std::uint64_t end_;  // the end of what is not given yet
  std::uint64_t pendingStart_ = 0;
  std::string pending_;  // bytes read from pendingStart_ up to end_
};

}  // namespace velmora
