#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/FileSystemQueries.h"
#include "platform/RenameNoReplace.h"

namespace velmora::platform {

// A folder held open, whose entries are reached by paths relative to it however long the
// folder's own path is, and through which no link is followed: what taking an apply back
// needs, whatever a journal says.
class HeldFolder {
 public:
  // `folderPrefix` is the folder followed by the separator.
  explicit HeldFolder(std::string folderPrefix);
  ~HeldFolder();
  HeldFolder(const HeldFolder&) = delete;
  HeldFolder& operator=(const HeldFolder&) = delete;

  // 0 when the folder is open, else the system error code of opening it.
  int error() const { return error_; }
  const std::string& folderPrefix() const { return folderPrefix_; }

  // The entry that `relativePath` names (names joined by "/"; on Windows also by "\"),
  // itself and not what a link leads to. None when nothing stands there, or when a folder
  // on the way is a link or missing.
  std::optional<FileIdentity> IdentityOf(std::string_view relativePath) const;

  // Renames the entry `relativePath` to `name` in the folder itself, as RenameNoReplace
  // does; a folder on the way that is a link is refused.
  RenameResult MoveToName(std::string_view relativePath, std::string_view name);

 private:
  const std::string folderPrefix_;
#ifndef _WIN32
  const int folder_;
  // The last name of the path looked at, kept so that its storage is reused.
  mutable std::string name_;
#endif
  int error_ = 0;
};

}  // namespace velmora::platform
