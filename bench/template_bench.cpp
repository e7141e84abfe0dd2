// The name template over the 10000 rows of a full preview, which must stay within 10 ms:
// each iteration evaluates every row into one reused string, as a preview does.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "engine/FileTable.h"
#include "engine/NameTemplate.h"

namespace velmora {
namespace {

// The tags of one row, held for the views of its TemplateValues.
struct RowTags {
  std::string artist;
  std::string title;
  std::string album;
  std::string track;
  std::string name;
};

std::vector<RowTags> Rows() {
  std::vector<RowTags> rows(kMaxListedFiles);
  for (int k = 0; k < kMaxListedFiles; ++k) {
    char track[16];
    std::snprintf(track, sizeof track, "%d/%d", k % 20 + 1, 20);
    rows[k] = {"Исполнитель " + std::to_string(k % 37), "Песня номер " + std::to_string(k),
               k % 3 == 0 ? "" : "Альбом " + std::to_string(k % 50), track,
               "Artist_Name - Track_" + std::to_string(k)};
  }
  return rows;
}

void Evaluate(benchmark::State& state, const char* text) {
  const NameTemplate nameTemplate = std::get<NameTemplate>(NameTemplate::Parse(text));
  const std::vector<RowTags> rows = Rows();
  std::string name;
  for (auto _ : state) {
    std::int64_t counter = 1;
    for (const RowTags& row : rows) {
      const TemplateValues values = {.artist = row.artist,
                                     .title = row.title,
                                     .album = row.album,
                                     .track = row.track,
                                     .name = row.name,
                                     .counter = counter++};
      const MissingFields missing = nameTemplate.Evaluate(values, name);
      benchmark::DoNotOptimize(name.data());
      benchmark::DoNotOptimize(missing.size());
    }
  }
  state.counters["limit_ms"] = 10;
  state.SetItemsProcessed(state.iterations() * kMaxListedFiles);
}

void TrackArtistTitle(benchmark::State& state) {
  Evaluate(state, "%track:2% - %artist% - %title%");
}

// A section left out in a third of the rows, and a field missing in them.
void SectionsAndCounter(benchmark::State& state) {
  Evaluate(state, "%n:5% %artist%[ - %album%] - %title% (%name%) %genre%");
}

BENCHMARK(TrackArtistTitle)->Unit(benchmark::kMillisecond);
BENCHMARK(SectionsAndCounter)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
