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

}  // namespace velmora::platform
