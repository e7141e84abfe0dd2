// PreviewRename over a full table of 10000 listed files.
#include <benchmark/benchmark.h>

#include <cstdio>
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
    benchmark::DoNotOptimize(table.cell(kNewNameColumn, kMaxListedFiles).data());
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
void ReplaceGrowingEveryPass(benchmark::State& state) {
  RenamingRules rules;
  rules.useReplace = true;
  rules.replaceWhat = U"_";
  rules.replaceWith = U"__";
  RunPreview(state, rules);
}

BENCHMARK(EveryRuleOff)->Unit(benchmark::kMillisecond);
BENCHMARK(TitleCase)->Unit(benchmark::kMillisecond);
BENCHMARK(ReplaceGrowingEveryPass)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
