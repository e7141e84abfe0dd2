#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FileTable.h"
#include "engine/RenameLog.h"
#include "platform/FileSystemQueries.h"
#include "platform/HeldFolder.h"

namespace velmora {

// What the renames of a batch need besides the requests when they are logged: each file's
// identity, read before it is renamed, and its line in the log.
class BatchLog {
 public:
  // Without a log it notes nothing and records nothing.
  BatchLog(RenameLog* log, const std::string& folderPrefix);

  // Whether the file of row `row` can be renamed to `newName`: 0 when it can, noted when it
  // changes name, else the system error code why it is not renamed. A file that cannot be
  // told by its identity, or a new name that no rename could take (none, or a path too
  // long), is not renamed, so that every line of the log reads back.
  int Note(const FileTable& table, int row, std::string_view newName);

  // Records the noted renames before they are made: 0 or the system error code.
  int Record();

 private:
  std::optional<platform::FileIdentity> IdentityOf(std::string_view name, std::uint64_t node);
  std::string_view WhereInFolder(const std::string& folderPrefix, std::string_view target) const;

  RenameLog* const log_;
  std::optional<platform::HeldFolder> folder_;
  std::optional<platform::FileIdentity> folderIdentity_;
  bool nodesHold_ = true;
  bool checkedThisBatch_ = false;
  std::vector<RenameAhead> renames_;
};

}  // namespace velmora
