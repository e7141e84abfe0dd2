#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/tags/TagFields.h"

namespace velmora {

// Reads the tags of files on worker threads while the window goes on, and tells the progress
// and the tags read, or why they could not be read, on the window's thread. Stop, a new reading and
// the end of the object end the reading under way at once, and what it read is dropped.
class TagReading : public QObject {
  Q_OBJECT

 public:
  using Progress = std::function<void(int done, int total)>;
  using Done = std::function<void(std::vector<TagFields> tags)>;
  using Failed = std::function<void(const std::string& reason)>;

  explicit TagReading(QObject* parent = nullptr);
  ~TagReading() override;

  void Start(std::vector<std::string> paths, Progress progress, Done done, Failed failed);
  void Stop();
  bool running() const { return worker_.joinable() && !finished_; }

 private:
  std::thread worker_;
  std::atomic<bool> stop_ = false;
  // Set on the window's thread once the tags of the reading under way were handed over.
  bool finished_ = false;
  // Counts the readings, so that what a stopped one posts is known as stale.
  unsigned generation_ = 0;
};

}  // namespace velmora
