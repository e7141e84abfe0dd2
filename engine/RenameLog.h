#pragma once

#include <span>
#include <string>

#include "platform/FileSystemQueries.h"

namespace velmora {

// One rename as applying is about to make it: the old name and the new name relative to the
// folder, and the file itself, so that an undo takes back only that file.
struct LoggedRename {
  std::string oldName;
  std::string newName;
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
  virtual int Ahead(std::span<const LoggedRename> renames) = 0;
};

}  // namespace velmora
