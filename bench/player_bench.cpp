// The player's figures on a 10 MB MP3 (11 minutes at 128 kbit/s), through the real device
// and the player's commands as F2 runs them:
//   - from F2 (close, open, play) to the first audio frame at the sound server: the time
//     until the device reports a played position, which it counts from what the server
//     has taken of the stream; first with the file dropped from the page cache before
//     each run, as at the first play after the files were copied, then from the cache;
//   - the processor time of the whole process while a file plays, with the display's
//     one-second tick, as a share of one core;
//   - with --soak SECONDS instead, the resident memory every 30 s over a long play.
// Run it with a sound server: scripts/with-audio-server.sh build/bench/player_bench
// [--soak 600].
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/SilentReporter.h"
#include "engine/FileTable.h"
#include "engine/GridWays.h"
#include "engine/Text.h"
#include "player/Mpg123Device.h"
#include "ui/PlayerController.h"

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

double MsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Runs the window's event loop, so that Timer1 ticks, for the given time.
void RunFor(std::chrono::milliseconds time) {
  const auto end = Clock::now() + time;
  while (Clock::now() < end) {
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

struct Player {
  Player(MediaDevice& device, const std::string& path)
      : controller(device, gridWays, panel, progress, reporter) {
    table.AddListedFile(path, ToUtf8(DecodePath(path)));
    gridWays.setPathListSelection(0);
  }
  FileTable table;
  GridWays gridWays{table};
  QLabel panel;
  QProgressBar progress;
  SilentReporter reporter;
  PlayerController controller;
};

// Drops the file's pages from the page cache; returns how many of them stay resident.
long DropFromPageCache(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return -1;
  const off_t size = lseek(file, 0, SEEK_END);
  // Dirty pages are not dropped: written out first.
  fdatasync(file);
  posix_fadvise(file, 0, 0, POSIX_FADV_DONTNEED);
  long resident = -1;
  void* map = mmap(nullptr, static_cast<std::size_t>(size), PROT_READ, MAP_SHARED, file, 0);
  if (map != MAP_FAILED) {
    const long page = sysconf(_SC_PAGESIZE);
    std::vector<unsigned char> pages(static_cast<std::size_t>((size + page - 1) / page));
    if (mincore(map, static_cast<std::size_t>(size), pages.data()) == 0) {
      resident = std::count_if(pages.begin(), pages.end(), [](unsigned char p) { return p & 1; });
    }
    munmap(map, static_cast<std::size_t>(size));
  }
  close(file);
  return resident;
}

// F2 to the first frame the server has played, then 300 ms of play.
double PlayToFirstFrameMs(Mpg123Device& device, Player& player) {
  const auto start = Clock::now();
  player.controller.Play();
  while (device.position() == 0) std::this_thread::sleep_for(std::chrono::microseconds(100));
  const double ms = MsBetween(start, Clock::now());
  RunFor(std::chrono::milliseconds(300));
  return ms;
}

void MeasureColdFirstFrame(Mpg123Device& device, Player& player) {
  constexpr int kRuns = 5;
  std::vector<double> firstFrame;
  long residentPages = 0;
  for (int run = 0; run < kRuns; ++run) {
    device.Close();
    residentPages = std::max(residentPages, DropFromPageCache(std::string(player.table.path(0))));
    firstFrame.push_back(PlayToFirstFrameMs(device, player));
  }
  std::sort(firstFrame.begin(), firstFrame.end());
  std::printf(
      "F2 to first audio frame, file not in the page cache (%d runs, at most %ld pages left "
      "cached): min %.1f ms, median %.1f ms, max %.1f ms (at most 100 ms)\n",
      kRuns, residentPages, firstFrame.front(), firstFrame[kRuns / 2], firstFrame.back());
}

void MeasureFirstFrame(Mpg123Device& device, Player& player) {
  constexpr int kRuns = 20;
  std::vector<double> firstFrame;
  for (int run = 0; run < kRuns; ++run) firstFrame.push_back(PlayToFirstFrameMs(device, player));
  std::sort(firstFrame.begin(), firstFrame.end());
  std::printf(
      "F2 to first audio frame at the server (%d runs): min %.1f ms, median %.1f ms, max %.1f ms\n",
      kRuns, firstFrame.front(), firstFrame[kRuns / 2], firstFrame.back());
  const auto openStart = Clock::now();
  device.Close();
  device.Open(std::string(player.table.path(0)));
  std::printf("  of which close and open (scan of the whole file): %.1f ms\n",
              MsBetween(openStart, Clock::now()));
}

void MeasureCpu(Player& player) {
  constexpr int kSeconds = 20;
  player.controller.Play();
  RunFor(std::chrono::seconds(1));
  const double cpuStart = CpuSeconds();
  const auto start = Clock::now();
  RunFor(std::chrono::seconds(kSeconds));
  const double cpu = CpuSeconds() - cpuStart;
  const double wall = MsBetween(start, Clock::now()) / 1000;
  std::printf("CPU while playing (%d s, whole process): %.2f %% of one core\n", kSeconds,
              100 * cpu / wall);
}

void MeasureMemory(Player& player, int seconds) {
  constexpr int kSampleSeconds = 30;
  player.controller.Play();
  RunFor(std::chrono::seconds(1));
  const long first = ResidentKiB();
  long highest = first;
  std::printf("resident memory while playing, every %d s:\n  0 s: %ld KiB\n", kSampleSeconds,
              first);
  std::fflush(stdout);
  for (int elapsed = kSampleSeconds; elapsed <= seconds; elapsed += kSampleSeconds) {
    RunFor(std::chrono::seconds(kSampleSeconds));
    const long resident = ResidentKiB();
    highest = std::max(highest, resident);
    std::printf("  %d s: %ld KiB\n", elapsed, resident);
    std::fflush(stdout);
  }
  std::printf("growth over %d s: %ld KiB (highest %ld KiB)\n", seconds, ResidentKiB() - first,
              highest);
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  int soakSeconds = 0;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--soak") soakSeconds = std::atoi(argv[i + 1]);
  }
  if (!qEnvironmentVariableIsSet("PULSE_SERVER")) {
    std::fprintf(stderr, "PULSE_SERVER is not set: run this under scripts/with-audio-server.sh\n");
    return 2;
  }

  QTemporaryDir folder;
  const std::string script = std::string(VELMORA_SOURCE_DIR) + "/tests/player/make-fixtures.sh";
  const std::string command = script + " '" + folder.path().toStdString() + "' --large";
  if (std::system(command.c_str()) != 0) {
    std::fprintf(stderr, "making the MP3 file failed: %s\n", command.c_str());
    return 1;
  }
  const std::string path = folder.path().toStdString() + "/large.mp3";

  velmora::Mpg123Device device;
  velmora::Player player(device, path);
  if (soakSeconds > 0) {
    velmora::MeasureMemory(player, soakSeconds);
  } else {
    velmora::MeasureColdFirstFrame(device, player);
    velmora::MeasureFirstFrame(device, player);
    velmora::MeasureCpu(player);
  }
  player.controller.Shutdown();
  return 0;
}
