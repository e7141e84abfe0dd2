#pragma once

#include <string>
#include <vector>

#include "engine/Reporter.h"

namespace velmora {

// Keeps every status text and box in the order the engine produced them.
class RecordingReporter : public Reporter {
 public:
  void status(const std::string& text) override { statuses.push_back(text); }
  void warningBox(const std::string& text) override { warnings.push_back(text); }
  void errorBox(const std::string& text) override { errors.push_back(text); }

  std::vector<std::string> statuses;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;
};

}  // namespace velmora
