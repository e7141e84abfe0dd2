#pragma once

#include <string>

#include "platform/RenameNoReplace.h"

// What the Linux seam's renames share: folders reached by a descriptor.
namespace velmora::platform {

// Opens a folder by its path, also one longer than the kernel takes in one call: then it is
// walked to one name at a time. Returns the descriptor (O_PATH) or -1.
int OpenFolder(const std::string& path);

// RenameNoReplace for `from` and `to` relative to the open folder `folder` (a descriptor;
// O_PATH is enough).
RenameResult RenameRelative(int folder, const std::string& from, const std::string& to);

// Moves `from` in the open folder `fromFolder` to `to` in the open folder `toFolder`, never
// replacing a name, also where the file system lacks the no-replace flag. A file left under
// our own name has that name, relative to `fromFolder`, in the result.
RenameResult MoveAcrossFolders(int fromFolder, const std::string& from, int toFolder,
                               const std::string& to);

}  // namespace velmora::platform
