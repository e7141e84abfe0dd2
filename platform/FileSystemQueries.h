#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace velmora::platform {

// What a folder entry is, as far as a name in the way of a rename matters.
enum class EntryKind { kFile, kFolder, kLink, kOther };

// Which file or folder a path leads to, whatever way it is spelt: on Windows the volume and
// the file index.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t node = 0;
  bool operator==(const FileIdentity&) const = default;
};

// What stands under `path` (a link itself, not what it leads to); none when nothing does.
std::optional<EntryKind> EntryKindAt(const std::string& path);

// The folder `path` leads to; none when it leads to no folder.
std::optional<FileIdentity> FolderAt(const std::string& path);

// Whether this process may make and remove names in the folder `path`: false when its
// permissions or a read-only file system forbid it, true when that cannot be told (Windows,
// where the folder's read-only attribute does not keep names from changing).
bool FolderMayBeWritten(const std::string& path);

}  // namespace velmora::platform
