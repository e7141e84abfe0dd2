#include "platform/CurrentFolder.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace velmora::platform {

int EnterFolder(const std::string& folder) {
  if (folder.find('\0') != std::string::npos) return EINVAL;
  return chdir(folder.c_str()) == 0 ? 0 : errno;
}

// std::filesystem keeps a path's bytes here, and its errors are the C library's numbers,
// which are the system's.
int AbsolutePath(const std::string& path, std::string& absolute) {
  if (path.find('\0') != std::string::npos) return EINVAL;
  std::error_code error;
  absolute = std::filesystem::absolute(path, error).string();
  return error.value();
}

}  // namespace velmora::platform
