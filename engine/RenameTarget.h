#pragma once

#include <string_view>

namespace velmora {

// The path under the folder that a new name gives its file, as the folder prefix and the
// name read together: leading separators lead nowhere else.
std::string_view TargetInFolder(std::string_view newName);

// The name in the folder of a path that the scan recorded; empty when the path is not a name
// of the folder `folderPrefix`.
std::string_view NameInFolder(std::string_view folderPrefix, std::string_view path);

}  // namespace velmora
