#pragma once

#include <cstdio>
#include <string>

#include "engine/Reporter.h"

namespace velmora {

// Shows no status text and no box, so that a benchmark times the operations alone; an
// error, which no measured run should meet, goes to standard error.
class SilentReporter : public Reporter {
 public:
  void Status(const std::string&) override {}
  void WarningBox(const std::string&) override {}
  void ErrorBox(const std::string& text) override {
    std::fprintf(stderr, "error: %s\n", text.c_str());
  }
};

}  // namespace velmora
