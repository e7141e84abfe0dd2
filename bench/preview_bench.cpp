// PreviewRename over a full table of 10000 listed files: repeated previews in one process,
// and the first worst-rule preview of a fresh process with the memory it leaves resident.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "bench/SilentReporter.h"
#include "engine/FileTable.h"
#include "engine/PreviewRename.h"
#include "engine/RenamingRules.h"
#include "engine/Text.h"

namespace velmora {
namespace {

void ListFiles(FileTable& table) {
  for (int k = 1; k <= kMaxListedFiles; ++k) {
    char name[64];
    std::snprintf(name, sizeof name, "Artist_Name - Track_%04d.mp3", k);
    table.AddListedFile(std::string("/music/") + name, name);
  }
}

void RunPreview(benchmark::State& state, const RenamingRules& rules) {
  FileTable table;
  ListFiles(table);
  SilentReporter reporter;
  for (auto _ : state) {
    PreviewRename(table, rules, reporter);
    benchmark::DoNotOptimize(table.text(kMaxListedFiles - 1, kNewNameColumn).data());
  }
  state.SetItemsProcessed(state.iterations() * kMaxListedFiles);
}

void EveryRuleOff(benchmark::State& state) { RunPreview(state, RenamingRules{}); }

void TitleCase(benchmark::State& state) {
  RenamingRules rules;
  rules.caseMode = CaseMode::Title;
  RunPreview(state, rules);
}

// Every pass finds an underscore, so each name takes 1001 replacements and grows by 1001.
RenamingRules WorstRule() {
  RenamingRules rules;
  rules.useReplace = true;
  rules.replaceWhat = U"_";
  rules.replaceWith = U"__";
  return rules;
}

void ReplaceGrowingEveryPass(benchmark::State& state) { RunPreview(state, WorstRule()); }

// What the fresh process reports: the time of its one preview and its memory after it.
struct FreshPreview {
  double seconds = 0;
  long residentKiB = 0;
  long peakResidentKiB = 0;
};

constexpr const char* kFreshChildOption = "--fresh-preview-child";

long StatusKiB(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::strlen(field)));
  }
  return -1;
}

// The fresh process: lists the names, previews once with the worst rule and writes what it
// measured to `output`.
int RunFreshChild(int output) {
  FileTable table;
  ListFiles(table);
  SilentReporter reporter;
  const auto start = std::chrono::steady_clock::now();
  PreviewRename(table, WorstRule(), reporter);
  FreshPreview result;
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  result.residentKiB = StatusKiB("VmRSS:");
  result.peakResidentKiB = StatusKiB("VmHWM:");
  const bool written = write(output, &result, sizeof result) == sizeof result;
  return written ? 0 : 1;
}

// Each iteration starts this program anew (fork and exec), so that the preview finds no
// memory that an earlier one freed: the first preview a user waits for.
void FirstWorstPreviewInFreshProcess(benchmark::State& state) {
  FreshPreview last;
  for (auto _ : state) {
    int channel[2];
    if (pipe(channel) != 0) {
      state.SkipWithError("pipe failed");
      return;
    }
    const pid_t child = fork();
    if (child == 0) {
      close(channel[0]);
      const std::string descriptor = std::to_string(channel[1]);
      execl("/proc/self/exe", "preview_bench", kFreshChildOption, descriptor.c_str(), nullptr);
      _exit(127);
    }
    close(channel[1]);
    FreshPreview result;
    const bool received = read(channel[0], &result, sizeof result) == sizeof result;
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!received || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the fresh process failed");
      return;
    }
    state.SetIterationTime(result.seconds);
    last = result;
  }
  state.counters["limit_ms"] = 40;
  state.counters["rss_MiB"] = static_cast<double>(last.residentKiB) / 1024.0;
  state.counters["peak_rss_MiB"] = static_cast<double>(last.peakResidentKiB) / 1024.0;
}

BENCHMARK(EveryRuleOff)->Unit(benchmark::kMillisecond);
BENCHMARK(TitleCase)->Unit(benchmark::kMillisecond);
BENCHMARK(ReplaceGrowingEveryPass)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstWorstPreviewInFreshProcess)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(15);

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], velmora::kFreshChildOption) == 0) {
    return velmora::RunFreshChild(std::atoi(argv[2]));
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
