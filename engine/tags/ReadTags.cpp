#include "engine/tags/ReadTags.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/tags/ByteSource.h"
#include "engine/tags/ParseTags.h"
#include "platform/FileAccess.h"

namespace velmora {
namespace {

constexpr auto kProgressPeriod = std::chrono::milliseconds(50);

class FileBytes final : public ByteSource {
 public:
  FileBytes(int descriptor, std::uint64_t size) : descriptor_(descriptor), size_(size) {}

  std::uint64_t Size() const override { return size_; }

  std::size_t ReadAt(std::uint64_t offset, std::span<char> into) override {
    std::size_t got = 0;
    return platform::ReadAt(descriptor_, offset, into, got) == 0 ? got : 0;
  }

 private:
  int descriptor_;
  std::uint64_t size_;
};

}  // namespace

TagFields ReadTags(const std::string& path) {
  int descriptor = -1;
  std::optional<std::uint64_t> size;
  if (platform::OpenForReading(path, descriptor, size) != 0) return {};
  TagFields fields;
  // A device or a pipe has no end to find the tags at.
  if (size) {
    FileBytes bytes(descriptor, *size);
    fields = ParseTags(bytes);
  }
  platform::CloseFile(descriptor);
  return fields;
}

std::vector<TagFields> ReadTagsOfFiles(std::span<const std::string> paths, int threads,
                                       const std::function<void(int done)>& progress,
                                       const std::atomic<bool>& stop) {
  std::vector<TagFields> fields(paths.size());
  std::atomic<std::size_t> next = 0;
  std::atomic<int> done = 0;
  std::mutex mutex;
  std::condition_variable finished;
  int running = std::clamp(threads, 1, static_cast<int>(std::max<std::size_t>(paths.size(), 1)));

  const auto work = [&] {
    for (std::size_t index = next++; index < paths.size() && !stop; index = next++) {
      fields[index] = ReadTags(paths[index]);
      done.fetch_add(1, std::memory_order_relaxed);
    }
    const std::lock_guard lock(mutex);
    if (--running == 0) finished.notify_one();
  };
  std::vector<std::jthread> workers;
  const int count = running;
  workers.reserve(static_cast<std::size_t>(count));
  for (int worker = 0; worker < count; ++worker) workers.emplace_back(work);
  {
    std::unique_lock lock(mutex);
    while (!finished.wait_for(lock, kProgressPeriod, [&] { return running == 0; })) {
      lock.unlock();
      if (progress) progress(done.load(std::memory_order_relaxed));
      lock.lock();
    }
  }
  workers.clear();
  if (progress) progress(done.load());
  return fields;
}

}  // namespace velmora
