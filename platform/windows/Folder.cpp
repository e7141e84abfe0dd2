#include "platform/Folder.h"

#include <windows.h>

#include <utility>

#include "platform/CurrentFolder.h"
#include "platform/windows/WideText.h"

namespace velmora::platform {
namespace {

// `path` in full as Windows makes a folder current: the current directory put in front of a
// relative path, "/" read as "\", "." and ".." resolved, no "\" at the end but a drive's
// root's. Empty when it cannot be made.
std::wstring FullPath(const std::wstring& path) {
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) return {};
    if (length < full.size()) {
      full.resize(length);
      break;
    }
    full.resize(length);
  }
  if (full.size() > 1 && full.back() == L'\\' && full[full.size() - 2] != L':') full.pop_back();
  return full;
}

}  // namespace

Folder::Folder(const std::string& path) : handle_(INVALID_HANDLE_VALUE) {
  if (path.find('\0') != std::string::npos) {
    error_ = ERROR_INVALID_NAME;
    return;
  }
  std::wstring full = FullPath(windows::WideFromUtf8(path));
  if (full.empty()) {
    error_ = static_cast<int>(GetLastError());
    return;
  }
  // The access and the sharing the current directory is held with.
  handle_ = CreateFileW(windows::LongPath(full).c_str(), FILE_TRAVERSE | SYNCHRONIZE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                        FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle_ == INVALID_HANDLE_VALUE) {
    error_ = static_cast<int>(GetLastError());
    return;
  }
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(handle_, &information)) {
    error_ = static_cast<int>(GetLastError());
  } else if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    error_ = ERROR_DIRECTORY;
  }
  if (error_ != 0) {
    CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
    return;
  }
  path_ = std::move(full);
}

Folder::~Folder() {
  if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
}

std::optional<std::string> Folder::Prefix() const {
  if (path_.empty()) return std::nullopt;
  return windows::PathUtf8(path_) + kPathSeparator;
}

// The file systems of Windows compare names without letter case unless a folder is set to
// tell case apart, which is rare.
bool Folder::IgnoresCase() const { return true; }

}  // namespace velmora::platform
