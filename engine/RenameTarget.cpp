#include "engine/RenameTarget.h"

#include <algorithm>

#include "platform/NameRules.h"

namespace velmora {

std::string_view TargetInFolder(std::string_view newName) {
  return newName.substr(
      std::min(newName.find_first_not_of(platform::kPathSeparators), newName.size()));
}

std::string_view NameInFolder(std::string_view folderPrefix, std::string_view path) {
  if (path.size() <= folderPrefix.size() || !path.starts_with(folderPrefix) ||
      platform::FindSeparator(path, folderPrefix.size()) != std::string_view::npos) {
    return {};
  }
  return path.substr(folderPrefix.size());
}

}  // namespace velmora
