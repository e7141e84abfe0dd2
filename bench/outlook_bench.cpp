// PredictApply over 10000 listed files of a real folder in memory, with new names that are
// all free, and with every second row taking the name of the row before it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/SilentReporter.h"
#include "engine/ApplyOutlook.h"
#include "engine/FileTable.h"
#include "engine/Rescan.h"
#include "tests/support/ScratchFolder.h"

namespace velmora {
namespace {

void RunPrediction(benchmark::State& state, bool collide) {
  const CurrentScratchFolder folder(ScratchRoot::kMemory);
  for (int k = 1; k <= kMaxListedFiles; ++k) {
    char name[64];
    std::snprintf(name, sizeof name, "Artist_Name - Track_%04d.mp3", k);
    folder.CreateFile(name);
  }
  folder.CreateFile("notes.txt");
  FileTable table;
  SilentReporter reporter;
  Rescan(folder.Opened(), table, reporter);
  for (int row = 1; row <= table.listedCount(); ++row) {
    const int named = collide && row % 2 == 0 ? row - 1 : row;
    table.setText(row - 1, kNewNameColumn, "New " + std::to_string(named) + ".mp3");
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(PredictApply(table).data());
  }
  state.SetItemsProcessed(state.iterations() * kMaxListedFiles);
}

void EveryNameFree(benchmark::State& state) { RunPrediction(state, false); }
void EverySecondNameTaken(benchmark::State& state) { RunPrediction(state, true); }

BENCHMARK(EveryNameFree)->Unit(benchmark::kMillisecond);
BENCHMARK(EverySecondNameTaken)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
