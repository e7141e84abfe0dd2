#pragma once

#include <cerrno>
#include <cstddef>
#include <string>
#include <system_error>
#include <vector>

#include "engine/Reporter.h"

namespace velmora {

// Which status text a recording reporter refuses, counted from 1.
struct FailAtStatus {
  std::size_t number;
};

// Keeps every status text and box in the order the engine produced them: by kind, and all
// together in `events` as "status:TEXT", "warning:TEXT" or "error:TEXT", so that a test can
// also check the order between statuses and boxes.
//
// Given a status number, it records that status text and then throws a system error EIO: a
// failure in the middle of an operation that nothing else can cause on demand (it stands
// for the status line refusing). Given a next reporter, it hands
// every text on to it but the refused one.
class RecordingReporter : public Reporter {
 public:
  RecordingReporter() = default;
  explicit RecordingReporter(FailAtStatus failAt) : failAt_(failAt.number) {}
  RecordingReporter(FailAtStatus failAt, Reporter& next) : failAt_(failAt.number), next_(&next) {}

  void Status(const std::string& text) override {
    statuses.push_back(text);
    events.push_back("status:" + text);
    if (statuses.size() == failAt_) {
      throw std::system_error(EIO, std::generic_category(), "status line refused");
    }
    if (next_) next_->Status(text);
  }
  void WarningBox(const std::string& text) override {
    warnings.push_back(text);
    events.push_back("warning:" + text);
    if (next_) next_->WarningBox(text);
  }
  void ErrorBox(const std::string& text) override {
    errors.push_back(text);
    events.push_back("error:" + text);
    if (next_) next_->ErrorBox(text);
  }

  std::vector<std::string> statuses;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;
  std::vector<std::string> events;

 private:
  std::size_t failAt_ = 0;
  Reporter* next_ = nullptr;
};

}  // namespace velmora
