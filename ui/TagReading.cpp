#include "ui/TagReading.h"

#include <QMetaObject>
#include <algorithm>
#include <exception>
#include <new>
#include <utility>

#include "engine/EngineTexts.h"
#include "engine/tags/ReadTags.h"

namespace velmora {
namespace {

// Reading tags waits on the disk more than on the processor: a thread for each core, at least
// two and at most eight, keeps it busy, and more would only seek.
int ReadingThreads() {
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2U, 8U));
}

}  // namespace

TagReading::TagReading(QObject* parent) : QObject(parent) {}

TagReading::~TagReading() { Stop(); }

void TagReading::Start(std::vector<std::string> paths, Progress progress, Done done,
                       Failed failed) {
  Stop();
  stop_ = false;
  finished_ = false;
  const unsigned generation = ++generation_;
  worker_ = std::thread([this, generation, paths = std::move(paths), progress = std::move(progress),
                         done = std::move(done), failed = std::move(failed)] {
    const int total = static_cast<int>(paths.size());
    // A failure on this thread would end the program: it is told on the window's instead.
    try {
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
    } catch (const std::exception& error) {
      const std::string reason =
          dynamic_cast<const std::bad_alloc*>(&error) ? texts::kOutOfMemory : error.what();
      QMetaObject::invokeMethod(
          this,
          [this, generation, failed, reason] {
            if (generation != generation_ || finished_) return;
            finished_ = true;
            failed(reason);
          },
          Qt::QueuedConnection);
    }
  });
}

void TagReading::Stop() {
  stop_ = true;
  if (worker_.joinable()) worker_.join();
  // What the stopped reading posted finds the generation moved on.
  ++generation_;
}

}  // namespace velmora
