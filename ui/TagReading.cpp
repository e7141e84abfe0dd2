#include "ui/TagReading.h"

#include <QMetaObject>
#include <algorithm>
#include <utility>

#include "engine/tags/ReadTags.h"

namespace velmora {
namespace {

// Reading tags waits on the disk more than on the processor: a few threads more than cores
// keep it busy, and more would only seek.
int ReadingThreads() {
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2U, 8U));
}

}  // namespace

TagReading::TagReading(QObject* parent) : QObject(parent) {}

TagReading::~TagReading() { Stop(); }

void TagReading::Start(std::vector<std::string> paths, Progress progress, Done done) {
  Stop();
  stop_ = false;
  finished_ = false;
  const unsigned generation = ++generation_;
  worker_ = std::thread([this, generation, paths = std::move(paths), progress = std::move(progress),
                         done = std::move(done)] {
    const int total = static_cast<int>(paths.size());
    std::vector<TagFields> tags = ReadTagsOfFiles(
        paths, ReadingThreads(),
        [&](int read) {
          QMetaObject::invokeMethod(
              this,
              [this, generation, progress, read, total] {
                if (generation == generation_ && !finished_) progress(read, total);
              },
              Qt::QueuedConnection);
        },
        stop_);
    if (stop_) return;
    QMetaObject::invokeMethod(
        this,
        [this, generation, done, tags = std::move(tags)]() mutable {
          if (generation != generation_ || finished_) return;
          finished_ = true;
          done(std::move(tags));
        },
        Qt::QueuedConnection);
  });
}

void TagReading::Stop() {
  stop_ = true;
  if (worker_.joinable()) worker_.join();
  // What the stopped reading posted finds the generation moved on.
  ++generation_;
}

}  // namespace velmora
