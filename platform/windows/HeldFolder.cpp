#include "platform/HeldFolder.h"

#include <windows.h>

#include <utility>

#include "platform/windows/EntryIdentity.h"
#include "platform/windows/WideText.h"

namespace velmora::platform {
namespace {

// Whether every folder on the way to the last name of `relativePath` is a folder and no
// link (a reparse point); the path's last name itself is not looked at.
bool WayHasNoLink(const std::string& folderPrefix, std::string_view relativePath) {
  std::string::size_type end = 0;
  while ((end = relativePath.find_first_of("\\/", end)) != std::string_view::npos) {
    const DWORD attributes = GetFileAttributesW(
        windows::WidePath(folderPrefix + std::string(relativePath.substr(0, end))).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ||
        (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
      return false;
    }
    ++end;
  }
  return true;
}

}  // namespace

HeldFolder::HeldFolder(std::string folderPrefix) : folderPrefix_(std::move(folderPrefix)) {
  const DWORD attributes = GetFileAttributesW(windows::WidePath(folderPrefix_).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    error_ = static_cast<int>(GetLastError());
  } else if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    error_ = ERROR_DIRECTORY;
  }
}

HeldFolder::~HeldFolder() = default;

std::optional<FileIdentity> HeldFolder::IdentityOf(std::string_view relativePath) const {
  if (error_ != 0 || relativePath.find('\0') != std::string_view::npos ||
      !WayHasNoLink(folderPrefix_, relativePath)) {
    return std::nullopt;
  }
  const auto entry =
      windows::InformationAt(windows::WidePath(folderPrefix_ + std::string(relativePath)),
                             FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS);
  if (!entry) return std::nullopt;
  return entry->identity;
}

RenameResult HeldFolder::MoveToName(std::string_view relativePath, std::string_view name) {
  if (error_ != 0) return {false, error_, {}};
  if (!WayHasNoLink(folderPrefix_, relativePath)) return {false, ERROR_CANT_ACCESS_FILE, {}};
  return RenameNoReplace(folderPrefix_ + std::string(relativePath),
                         folderPrefix_ + std::string(name));
}

}  // namespace velmora::platform
