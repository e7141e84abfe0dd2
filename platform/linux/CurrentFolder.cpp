#include "platform/CurrentFolder.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

namespace velmora::platform {

std::optional<std::string> CurrentFolderPrefix() {
  // A buffer on the stack serves every usual path and spares the scan a heap request.
  std::array<char, PATH_MAX> buffer;
  if (getcwd(buffer.data(), buffer.size()) != nullptr) {
    return std::string(buffer.data()) + kPathSeparator;
  }
  if (errno != ERANGE) return std::nullopt;
  const std::unique_ptr<char, decltype(&std::free)> folder(getcwd(nullptr, 0), &std::free);
  if (!folder) return std::nullopt;
  return std::string(folder.get()) + kPathSeparator;
}

int EnterFolder(const std::string& folder) {
  if (folder.find('\0') != std::string::npos) return EINVAL;
  return chdir(folder.c_str()) == 0 ? 0 : errno;
}

}  // namespace velmora::platform
