#include "tests/cli/CliProcess.h"

#include <algorithm>
#include <sstream>

namespace velmora::test {

CliOutcome RunCli(const std::vector<std::string>& arguments,
                  const std::filesystem::path& workingDirectory,
                  const std::string& standardOutputFile) {
  return RunProgram(VELMORA_CLI_PATH, arguments, workingDirectory, standardOutputFile);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> SortedLines(const std::string& text) {
  std::vector<std::string> lines = Lines(text);
  std::sort(lines.begin(), lines.end());
  return lines;
}

std::string QuotedArguments(const std::vector<std::string>& arguments) {
  std::string quoted;
  for (const std::string& argument : arguments) {
    if (!quoted.empty()) quoted += ' ';
    quoted += "'" + argument + "'";
  }
  return quoted;
}

}  // namespace velmora::test
