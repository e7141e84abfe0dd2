#include "platform/CurrentFolder.h"

#include <unistd.h>

#include <cerrno>

namespace velmora::platform {

int EnterFolder(const std::string& folder) {
  if (folder.find('\0') != std::string::npos) return EINVAL;
  return chdir(folder.c_str()) == 0 ? 0 : errno;
}

}  // namespace velmora::platform
