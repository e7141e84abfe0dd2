#include "platform/NameRules.h"

#include <climits>

namespace velmora::platform {

bool NameTooLong(std::string_view name) { return name.size() > NAME_MAX; }

bool PathTooLong(std::string_view path) { return path.size() >= PATH_MAX; }

bool NameMayBeGiven(std::string_view name) { return name.find('\0') == std::string_view::npos; }

bool NameIsDevice(std::string_view) { return false; }

bool CharacterMayStandInName(char32_t c) { return c != U'/' && c != U'\0'; }

}  // namespace velmora::platform
