#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/RenameLog.h"
#include "engine/Reporter.h"
#include "platform/HeldFolder.h"

namespace velmora {

// Whether `name` is a name of the folder itself: not empty, not "." or "..", no separator, no
// NUL. A name that the system would not give a file now may still stand in the folder.
bool IsPlainName(std::string_view name);

// Whether `path` is relative and made of plain names only: it stays under the folder.
bool StaysUnderFolder(std::string_view path);

// Takes one recorded rename back in `folder`: only when the entry under the new name is still
// the file renamed, to its old name, never replacing a file and never following a link. None
// when the file has its old name (now, or because it was never renamed); else why it stays,
// in Russian.
std::optional<std::string> TakeBack(platform::HeldFolder& folder, const LoggedRename& rename);

// A file that could not take its old name back, and why, in Russian.
struct UndoFailure {
  LoggedRename rename;
  std::string reason;
};

// The warning text for a file that could not go back, its names joined to the folder.
std::string UndoFailureText(const std::string& folderPrefix, const UndoFailure& failure);

// What an apply renamed in one folder, for the window's undo: each rename is recorded before
// it is made. It stays whatever folder is listed meanwhile.
class UndoRecord : public RenameLog {
 public:
  // `folderPrefix` is the applied folder followed by the separator.
  explicit UndoRecord(std::string folderPrefix) : folderPrefix_(std::move(folderPrefix)) {}

  int Ahead(std::span<const RenameAhead> renames) override;

  bool empty() const { return renames_.empty(); }
  const std::string& folderPrefix() const { return folderPrefix_; }

  // Takes every recorded rename back, the last first. What could not go back stays recorded,
  // so that another call retries it; the rest is forgotten. Writes its own status text.
  std::vector<UndoFailure> TakeBack(Reporter& reporter);

 private:
  std::string folderPrefix_;
  std::vector<LoggedRename> renames_;
};

// The warning box's text for the files that could not go back; empty when there are none.
std::string UndoFailuresText(const std::string& folderPrefix,
                             const std::vector<UndoFailure>& failures);

}  // namespace velmora
