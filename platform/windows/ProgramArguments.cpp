#include "platform/ProgramArguments.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "platform/windows/WideText.h"

namespace velmora::platform {

ProgramArguments::ProgramArguments(int argc, char** argv) : count_(argc), values_(argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return;
  for (int i = 0; i < count; ++i) texts_.push_back(windows::PathUtf8(wide[i]));
  LocalFree(wide);
  for (const std::string& text : texts_) pointers_.push_back(text.c_str());
  pointers_.push_back(nullptr);
  count_ = count;
  values_ = pointers_.data();
}

}  // namespace velmora::platform
