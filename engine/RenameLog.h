#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/FileSystemQueries.h"

namespace velmora {

// One rename that applying made or is about to make: the old name and the new name relative
// to the folder, and the file itself, so that an undo takes back only that file.
struct LoggedRename {
  std::string oldName;
  std::string newName;
  platform::FileIdentity file;
};

// The same as applying hands it to a log: the names are the table's, valid during the call.
struct RenameAhead {
  std::string_view oldName;
  std::string_view newName;
  platform::FileIdentity file;
};

// Where applying records its renames, each before it is made: a record that holds every
// rename made, whatever stops the apply.
class RenameLog {
 public:
  virtual ~RenameLog() = default;
  // Before the renames are made: 0, or the system error code that kept them from being
  // recorded; then none of them is made. A rename that is then refused stays recorded:
  // undo finds its file under the old name and leaves it.
  virtual int Ahead(std::span<const RenameAhead> renames) = 0;

  // Whether the files may be told by the inode numbers that the scan read, because it read
  // them just before: a file saved meanwhile by renaming over it has another one. Otherwise
  // each file is looked at before its rename.
  virtual bool ScannedJustBefore() const { return false; }
};

}  // namespace velmora
