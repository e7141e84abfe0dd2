#pragma once

#include <string>

namespace velmora {

struct RenameResult {
  bool renamed = false;
  int errorCode = 0;  // errno of the failure, 0 on success
};

// Renames `from` to `to` (byte paths) without ever replacing an existing file. A target
// identical to the source succeeds without touching anything; a target that is the source
// file itself under another spelling (a case-insensitive file system) is renamed in place.
RenameResult RenameNoReplace(const std::string& from, const std::string& to);

}  // namespace velmora
