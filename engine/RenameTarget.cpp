#include "engine/RenameTarget.h"

#include <algorithm>

#include "platform/NameRules.h"

namespace velmora {

std::string_view TargetInFolder(std::string_view newName) {
  return newName.substr(
      std::min(newName.find_first_not_of(platform::kPathSeparators), newName.size()));
}

bool TargetRefused(std::string_view newName) {
  if (newName.find('\0') != std::string_view::npos) return true;
  const std::string_view target = TargetInFolder(newName);
  const std::string_view::size_type separator = platform::FindLastSeparator(target);
  const std::string_view base =
      separator == std::string_view::npos ? target : target.substr(separator + 1);
  return base.empty() || base == "." || base == ".." || !platform::NameMayBeGiven(base) ||
         platform::NameIsDevice(base);
}

std::string_view NameInFolder(std::string_view folderPrefix, std::string_view path) {
  if (path.size() <= folderPrefix.size() || !path.starts_with(folderPrefix) ||
      platform::FindSeparator(path, folderPrefix.size()) != std::string_view::npos) {
    return {};
  }
  return path.substr(folderPrefix.size());
}

}  // namespace velmora
