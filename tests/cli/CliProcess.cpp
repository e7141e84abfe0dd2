#include "tests/cli/CliProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "tests/support/ScratchFolder.h"

namespace velmora::test {
namespace {

// Standard output and error go to files, so that neither can fill a pipe and stall the
// child while the parent waits.
[[noreturn]] void ExecInChild(const std::vector<std::string>& arguments,
                              const std::filesystem::path& workingDirectory,
                              const std::filesystem::path& outPath,
                              const std::filesystem::path& errPath) {
  const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (out < 0 || err < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(err, STDERR_FILENO) < 0 ||
      chdir(workingDirectory.c_str()) != 0) {
    _exit(127);
  }
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(VELMORA_CLI_PATH));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  execv(VELMORA_CLI_PATH, argv.data());
  _exit(127);
}

}  // namespace

CliOutcome RunCli(const std::vector<std::string>& arguments,
                  const std::filesystem::path& workingDirectory,
                  const std::string& standardOutputFile) {
  const ScratchFolder capture;
  const std::string outPath =
      standardOutputFile.empty() ? capture.pathOf("stdout") : standardOutputFile;
  const std::string errPath = capture.pathOf("stderr");

  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) ExecInChild(arguments, workingDirectory, outPath, errPath);

  int status = 0;
  if (waitpid(child, &status, 0) != child) throw std::runtime_error("waitpid failed");
  CliOutcome outcome;
  outcome.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  if (standardOutputFile.empty()) outcome.standardOutput = ReadFile(outPath);
  outcome.standardError = ReadFile(errPath);
  return outcome;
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
