#pragma once

#include <string>

namespace velmora {

struct RenameResult {
  bool renamed = false;
  int errorCode = 0;  // errno of the failure, 0 on success
  // Empty, unless a rename in place could neither finish nor give the file its old name back:
  // then the path (as `from` was given) that the file is left under.
  std::string strandedPath;
};

// Renames `from` to `to` (byte paths) without ever replacing an existing file. A target
// identical to the source succeeds without touching anything; a target that is the source
// file itself under another spelling (a case-insensitive file system) is renamed in place.
// A path holding a NUL is refused with EINVAL.
RenameResult RenameNoReplace(const std::string& from, const std::string& to);

// The same, with relative paths taken from the open folder `folder` (a descriptor; O_PATH
// is enough) rather than from the current directory. Renaming a bare name inside a folder
// this way spares the kernel a walk of the folder's whole path for every file.
RenameResult RenameNoReplace(int folder, const std::string& from, const std::string& to);

}  // namespace velmora
