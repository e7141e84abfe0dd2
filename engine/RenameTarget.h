#pragma once

#include <string_view>

namespace velmora {

// The path under the folder that a new name gives its file, as the folder prefix and the
// name read together: leading separators lead nowhere else.
std::string_view TargetInFolder(std::string_view newName);

// Whether the system must not be asked to give a file the name `newName`: its last name is
// none, "." or "..", or one the platform forbids or would change on its own (on Windows
// trailing dots and spaces, its forbidden characters, a device's name), or the name holds a
// NUL, which would cut it short. The prediction refuses each of these as well.
bool TargetRefused(std::string_view newName);

// The name in the folder of a path that the scan recorded; empty when the path is not a name
// of the folder `folderPrefix`.
std::string_view NameInFolder(std::string_view folderPrefix, std::string_view path);

}  // namespace velmora
