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
#include <utility>
#include <vector>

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

// The name template over tags already read, which must stay within 10 ms: the tags of
// every file, a third without an album, and a template with a padded field and a section.
void TemplateWithTags(benchmark::State& state) {
  FileTable table;
  ListFiles(table);
  std::vector<TagFields> tags(kMaxListedFiles);
  for (int k = 0; k < kMaxListedFiles; ++k) {
    TagFields& file = tags[static_cast<std::size_t>(k)];
    file.artist = "Исполнитель " + std::to_string(k % 37);
    file.title = "Песня номер " + std::to_string(k);
    file.album = k % 3 == 0 ? "" : "Альбом " + std::to_string(k % 50);
    file.track = std::to_string(k % 20 + 1) + "/20";
    file.anyTag = true;
  }
  table.setTags(std::move(tags));
  RenamingRules rules;
  rules.useTemplate = true;
  rules.nameTemplate = U"%track:2% - %artist%[ - %album%] - %title%";
  SilentReporter reporter;
  for (auto _ : state) {
    PreviewRename(table, rules, reporter);
    benchmark::DoNotOptimize(table.text(kMaxListedFiles - 1, kNewNameColumn).data());
  }
  state.counters["limit_ms"] = 10;
  state.SetItemsProcessed(state.iterations() * kMaxListedFiles);
}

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
BENCHMARK(TemplateWithTags)->Unit(benchmark::kMillisecond);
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
