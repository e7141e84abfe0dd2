#pragma once

#include <cstdio>
#include <string>

#include "engine/Reporter.h"

namespace velmora {

// Writes every status text and box text to a stream (standard error), one per line, as the
// engine reports them, and remembers whether any box was shown.
class CliReporter : public Reporter {
 public:
  explicit CliReporter(std::FILE* stream) : stream_(stream) {}

  void Status(const std::string& text) override;
  void WarningBox(const std::string& text) override;
  void ErrorBox(const std::string& text) override;
  // A line of the tool's own, such as why a file keeps its name.
  void note(const std::string& text) { WriteLine(text); }

  bool warningShown() const { return warningShown_; }
  bool errorShown() const { return errorShown_; }

 private:
  void WriteLine(const std::string& text);

  std::FILE* stream_;
  std::string line_;
  bool warningShown_ = false;
  bool errorShown_ = false;
};

}  // namespace velmora
