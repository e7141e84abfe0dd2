#pragma once

#include <cstdio>
#include <string>

#include "engine/Reporter.h"

namespace velmora {

// Shows no status text and no box, so that a benchmark times the operations alone; an
// error, which no measured run should meet, goes to standard error.
class SilentReporter : public Reporter {
 public:
  void status(const std::string&) override {}
  void warningBox(const std::string&) override {}
  void errorBox(const std::string& text) override {
    std::fprintf(stderr, "error: %s\n", text.c_str());
  }
};

}  // namespace velmora
