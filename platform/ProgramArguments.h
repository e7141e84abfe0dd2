#pragma once

#include <string>
#include <vector>

namespace velmora::platform {

// The program's arguments as the program reads them: on Windows in UTF-8 (the generalized
// form of platform/windows/WideText.h), taken from the wide command line, since the C
// runtime's argv holds them in the ANSI code page, which cannot spell every name; elsewhere
// argv itself.
class ProgramArguments {
 public:
  ProgramArguments(int argc, char** argv);

  int count() const { return count_; }
  const char* const* values() const { return values_; }

 private:
  int count_;
  const char* const* values_;
#ifdef _WIN32
  std::vector<std::string> texts_;
  std::vector<const char*> pointers_;
#endif
};

}  // namespace velmora::platform
