// The folder scan against a bare readdir loop over the same 10000 MP3 files in memory. The
// scan must take at most twice as long as the loop; the medians and their ratio are printed
// at the end, and the exit status is 1 when the ratio is above 2.
#include <benchmark/benchmark.h>
#include <dirent.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/Mp3Files.h"
#include "bench/SilentReporter.h"
#include "engine/Clear.h"
#include "engine/FileTable.h"
#include "engine/Search.h"
#include "platform/Folder.h"
#include "tests/support/ScratchFolder.h"

namespace velmora {
namespace {

constexpr int kFileCount = 10000;
constexpr double kAllowedRatio = 2.0;

void BareReaddir(benchmark::State& state, const ScratchFolder& scratch) {
  for (auto _ : state) {
    DIR* folder = opendir(scratch.path().c_str());
    int entries = 0;
    while (const dirent* entry = readdir(folder)) {
      benchmark::DoNotOptimize(entry->d_name[0]);
      ++entries;
    }
    closedir(folder);
    benchmark::DoNotOptimize(entries);
  }
}

void SearchIntoAClearedTable(benchmark::State& state, const ScratchFolder& scratch) {
  FileTable table;
  SilentReporter reporter;
  const platform::Folder folder = scratch.Opened();
  for (auto _ : state) {
    state.PauseTiming();
    Clear(table, reporter);
    table.ForgetListedPaths();
    state.ResumeTiming();
    Search(folder, table, reporter);
    benchmark::DoNotOptimize(table.fileCount());
  }
  if (table.fileCount() != kFileCount) state.SkipWithError("the scan did not list every file");
}

// For comparison: the first scan of a run, into a table just made, whose storage is new.
void SearchIntoANewTable(benchmark::State& state, const ScratchFolder& scratch) {
  SilentReporter reporter;
  const platform::Folder folder = scratch.Opened();
  for (auto _ : state) {
    state.PauseTiming();
    auto table = std::make_unique<FileTable>();
    Clear(*table, reporter);
    table->ForgetListedPaths();
    state.ResumeTiming();
    Search(folder, *table, reporter);
    benchmark::DoNotOptimize(table->fileCount());
    state.PauseTiming();
    table.reset();
    state.ResumeTiming();
  }
}

// Registers a benchmark that reads the folder of MP3 files that main made.
void Register(const char* name, void (*function)(benchmark::State&, const ScratchFolder&),
              const ScratchFolder& scratch) {
  benchmark::RegisterBenchmark(name, function, std::cref(scratch))
      ->Unit(benchmark::kMicrosecond)
      ->Repetitions(15)
      ->ReportAggregatesOnly(true);
}

// Shows the usual console output and keeps the median real time of each benchmark.
class MedianKeeper : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        medians[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  std::map<std::string, double> medians;
};

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  using namespace velmora;
  // The repetitions of the benchmarks are interleaved unless the command line says otherwise,
  // so that a change in the machine's load meets both sides alike.
  std::vector<char*> arguments(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  arguments.insert(arguments.begin() + 1, interleave.data());
  int argumentCount = static_cast<int>(arguments.size());
  benchmark::Initialize(&argumentCount, arguments.data());
  const ScratchFolder folder(ScratchRoot::kMemory);
  WriteMp3Files(folder, kFileCount);
  Register("BareReaddir", BareReaddir, folder);
  Register("SearchIntoAClearedTable", SearchIntoAClearedTable, folder);
  Register("SearchIntoANewTable", SearchIntoANewTable, folder);
  std::printf("Folder %s with %d MP3 files\n", folder.path().c_str(), kFileCount);
  MedianKeeper reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const auto readdirMedian = reporter.medians.find("BareReaddir");
  const auto searchMedian = reporter.medians.find("SearchIntoAClearedTable");
  if (readdirMedian == reporter.medians.end() || searchMedian == reporter.medians.end()) return 0;
  const double ratio = searchMedian->second / readdirMedian->second;
  std::printf("Median bare readdir: %.1f us, median scan: %.1f us, ratio %.2f (at most %.1f)\n",
              readdirMedian->second, searchMedian->second, ratio, kAllowedRatio);
  return ratio <= kAllowedRatio ? 0 : 1;
}
