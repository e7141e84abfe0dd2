#pragma once

#include <string>
#include <vector>

#include "engine/Reporter.h"

namespace velmora {

// Keeps every status text and box in the order the engine produced them: by kind, and all
// together in `events` as "status:TEXT", "warning:TEXT" or "error:TEXT", so that a test can
// also check the order between statuses and boxes.
class RecordingReporter : public Reporter {
 public:
  void status(const std::string& text) override {
    statuses.push_back(text);
    events.push_back("status:" + text);
  }
  void warningBox(const std::string& text) override {
    warnings.push_back(text);
    events.push_back("warning:" + text);
  }
  void errorBox(const std::string& text) override {
    errors.push_back(text);
    events.push_back("error:" + text);
  }

  std::vector<std::string> statuses;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;
  std::vector<std::string> events;
};

}  // namespace velmora
