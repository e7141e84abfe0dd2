#pragma once

#include <filesystem>
#include <string>
#include <vector>

#ifdef _WIN32
#include "tests/support/WindowsProcess.h"
#else
#include "tests/support/ChildProcess.h"
#endif

namespace velmora::test {

using CliOutcome = ProgramOutcome;

// Runs the built velmora-cli with `arguments` in `workingDirectory` and waits for it. With
// `standardOutputFile` the tool's standard output goes to that file instead (such as
// /dev/full) and the outcome's is empty.
CliOutcome RunCli(const std::vector<std::string>& arguments,
                  const std::filesystem::path& workingDirectory,
                  const std::string& standardOutputFile = "");

// The lines of `text` without their line feeds, sorted: the tool lists files in the
// order the directory returns them.
std::vector<std::string> SortedLines(const std::string& text);

std::vector<std::string> Lines(const std::string& text);

// The arguments as a shell would show them, each in single quotes, for test names.
std::string QuotedArguments(const std::vector<std::string>& arguments);

}  // namespace velmora::test
