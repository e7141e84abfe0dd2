#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/RenamingRules.h"

namespace velmora {

// What one run of the command line tool is asked to do.
struct CliOptions {
  RenamingRules rules;
  bool apply = false;
  bool check = false;                  // list what applying would do, renaming nothing
  bool tags = false;                   // list the tags of each file, renaming nothing
  std::optional<std::string> journal;  // with apply: the file to write the renames to
  std::optional<std::string> undo;     // the journal whose renames are to be taken back
  std::string folder = ".";            // bytes as given, so any name on disk can be reached
  bool folderGiven = false;
};

// The run ends at once: --help or --version (text for stdout, status 0) or bad usage
// (message and short usage for stderr, status 2).
struct CliEarlyExit {
  int exitStatus = 0;
  std::string standardOutput;
  std::string standardError;
};

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadUsage = 2;

// Reads the arguments; option texts are UTF-8.
std::variant<CliOptions, CliEarlyExit> ParseCliOptions(int argc, const char* const* argv);

// The short usage that follows every bad-usage message.
std::string ShortUsage();

}  // namespace velmora
