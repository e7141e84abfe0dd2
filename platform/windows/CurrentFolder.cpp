#include "platform/CurrentFolder.h"

#include <windows.h>

#include <string>

#include "platform/windows/WideText.h"

namespace velmora::platform {

int EnterFolder(const std::string& folder) {
  if (folder.find('\0') != std::string::npos) return ERROR_INVALID_NAME;
  return SetCurrentDirectoryW(windows::WidePath(folder).c_str()) ? 0
                                                                 : static_cast<int>(GetLastError());
}

// Through the wide path: std::filesystem would read a std::string in the ANSI code page, and
// its errors need not be Windows error codes.
int AbsolutePath(const std::string& path, std::string& absolute) {
  if (path.empty() || path.find('\0') != std::string::npos) return ERROR_INVALID_NAME;
  const std::wstring wide = windows::WideFromUtf8(path);
  // A path behind the prefix is taken as it is: Win32 normalizes nothing of it.
  if (wide.starts_with(L"\\\\?\\")) {
    absolute = path;
    return 0;
  }
  std::wstring full(MAX_PATH, L'\0');
  while (true) {
    const DWORD length =
        GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) return static_cast<int>(GetLastError());
    if (length < full.size()) {
      full.resize(length);
      break;
    }
    // Too small: `length` is the size needed, its terminating NUL included.
    full.assign(length, L'\0');
  }
  absolute = windows::PathUtf8(full);
  return 0;
}

}  // namespace velmora::platform
