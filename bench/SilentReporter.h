#pragma once

#include <string>

#include "engine/Reporter.h"

namespace velmora {

// Takes every status text and box and shows none: a benchmark times the operations alone.
class SilentReporter : public Reporter {
 public:
  void status(const std::string&) override {}
  void warningBox(const std::string&) override {}
  void errorBox(const std::string&) override {}
};

}  // namespace velmora
