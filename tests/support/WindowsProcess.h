#pragma once

#include <windows.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/ScratchFolder.h"

namespace velmora {

struct ProgramOutcome {
  int exitStatus = -1;
  std::string standardOutput;
  std::string standardError;
};

// Whether the tests run under Wine, which differs from Windows in ways some tests meet.
inline bool RunsUnderWine() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// `argument` quoted for a command line, so that the C runtime and CommandLineToArgvW read it
// back as it is: backslashes are doubled only where a quote follows them.
inline std::wstring QuotedForCommandLine(const std::wstring& argument) {
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(2 * backslashes, L'\\');
  return quoted + L"\"";
}

// Runs the program at `path` with `arguments` (UTF-8) in `workingDirectory` and waits for
// it. Standard output and error go to files, so that neither can fill a pipe and stall the
// program while the test waits. With `standardOutputFile` the standard output goes to that
// file instead and the outcome's is empty.
inline ProgramOutcome RunProgram(const std::string& path, const std::vector<std::string>& arguments,
                                 const std::filesystem::path& workingDirectory,
                                 const std::string& standardOutputFile = "") {
  const ScratchFolder capture;
  const std::string outPath =
      standardOutputFile.empty() ? capture.pathOf("stdout") : standardOutputFile;
  const std::string errPath = capture.pathOf("stderr");
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  const auto open = [&](const std::string& file) {
    return CreateFileW(NativePath(file).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                       CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  };
  const HANDLE out = open(outPath);
  const HANDLE err = open(errPath);
  if (out == INVALID_HANDLE_VALUE || err == INVALID_HANDLE_VALUE) {
    throw std::runtime_error("cannot make the output files");
  }
  std::wstring commandLine = QuotedForCommandLine(NativePath(path).wstring());
  for (const std::string& argument : arguments) {
    commandLine += L" " + QuotedForCommandLine(NativePath(argument).wstring());
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = INVALID_HANDLE_VALUE;
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  const std::wstring folder = workingDirectory.wstring();
  const BOOL started =
      CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                     folder.c_str(), &startup, &process);
  CloseHandle(out);
  CloseHandle(err);
  if (!started) throw std::runtime_error("cannot start " + path);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  ProgramOutcome outcome;
  outcome.exitStatus = static_cast<int>(status);
  if (standardOutputFile.empty()) outcome.standardOutput = ReadFile(outPath);
  outcome.standardError = ReadFile(errPath);
  return outcome;
}

}  // namespace velmora
