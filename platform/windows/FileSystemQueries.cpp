#include "platform/FileSystemQueries.h"

#include <windows.h>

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
  const HANDLE folder = CreateFileW(windows::WidePath(path).c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (folder == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION information{};
  const bool known = GetFileInformationByHandle(folder, &information) != 0 &&
                     (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  CloseHandle(folder);
  if (!known) return std::nullopt;
  return FileIdentity{
      information.dwVolumeSerialNumber,
      (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}

bool FolderMayBeWritten(const std::string&) { return true; }

// The file systems of Windows compare names without letter case unless a folder is set to
// tell case apart, which is rare.
bool CurrentFolderIgnoresCase() { return true; }

}  // namespace velmora::platform
