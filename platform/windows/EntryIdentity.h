#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "platform/FileSystemQueries.h"

namespace velmora::platform::windows {

// What a look at an entry of the Windows seam gives: the volume and file index, the
// attributes and the number of names the file has.
struct EntryInformation {
  FileIdentity identity;
  DWORD attributes = 0;
  DWORD links = 0;
};

// The entry that `path` (a wide path, with the long-path prefix where it needs one) names,
// opened with `flags`; none when it cannot be opened.
std::optional<EntryInformation> InformationAt(const std::wstring& path, DWORD flags);

}  // namespace velmora::platform::windows
