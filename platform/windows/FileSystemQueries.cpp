#include "platform/FileSystemQueries.h"

#include <windows.h>

#include "platform/windows/EntryIdentity.h"
#include "platform/windows/WideText.h"

namespace velmora::platform {

std::optional<EntryKind> EntryKindAt(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(windows::WidePath(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return EntryKind::kLink;
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return EntryKind::kFolder;
  if ((attributes & FILE_ATTRIBUTE_DEVICE) != 0) return EntryKind::kOther;
  return EntryKind::kFile;
}

std::optional<FileIdentity> FolderAt(const std::string& path) {
  const auto folder = windows::InformationAt(windows::WidePath(path), FILE_FLAG_BACKUP_SEMANTICS);
  if (!folder || (folder->attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return std::nullopt;
  return folder->identity;
}

bool FolderMayBeWritten(const std::string&) { return true; }

}  // namespace velmora::platform
