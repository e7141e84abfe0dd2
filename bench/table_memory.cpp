// How much the file table adds to the process once a scan has listed 10000 MP3 files: heap
// in use (mallinfo2) and resident set size, from before the table exists to after the scan.
// The table's texts lie in pages it maps itself, which only the resident set counts.
// The limit is 10 MiB; the exit status is 1 above it. Then what the tags of those files add,
// as a template reads them: at most 8 MiB more.
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/Mp3Files.h"
#include "bench/SilentReporter.h"
#include "engine/Clear.h"
#include "engine/FileTable.h"
#include "engine/Search.h"
#include "tests/support/ScratchFolder.h"

namespace velmora {
namespace {

constexpr int kFileCount = 10000;
constexpr double kMiB = 1024.0 * 1024.0;
constexpr double kAllowedMiB = 10.0;
constexpr double kAllowedTagsMiB = 8.0;

// Tags of the usual lengths: artist and album of a few words, a title of several, the
// track of a set, a year and a genre; a tenth of the files have none.
std::vector<TagFields> TypicalTags(int count) {
  std::vector<TagFields> tags(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) {
    if (k % 10 == 0) continue;
    TagFields& file = tags[static_cast<std::size_t>(k)];
    file.artist = "Исполнитель номер " + std::to_string(k % 97);
    file.title = "Название песни из альбома, номер " + std::to_string(k);
    file.album = "Альбом " + std::to_string(k % 311) + " (ремастер)";
    file.albumArtist = k % 3 == 0 ? file.artist : "";
    file.track = std::to_string(k % 12 + 1) + "/12";
    file.year = std::to_string(1960 + k % 60);
    file.genre = "Rock";
    file.anyTag = true;
  }
  return tags;
}

// Heap chunks in use plus the large blocks malloc maps on their own.
double HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

double ResidentSetSize() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

}  // namespace
}  // namespace velmora

int main() {
  using namespace velmora;
  const CurrentScratchFolder folder(ScratchRoot::kMemory);
  WriteMp3Files(folder, kFileCount);
  SilentReporter reporter;
  malloc_trim(0);
  const double heapBefore = HeapInUse();
  const double residentBefore = ResidentSetSize();

  const auto table = std::make_unique<FileTable>();
  Clear(*table, reporter);
  table->ForgetListedPaths();
  Search(folder.Opened(), *table, reporter);

  const double heap = (HeapInUse() - heapBefore) / kMiB;
  const double resident = (ResidentSetSize() - residentBefore) / kMiB;
  std::printf("Listed %d files (file count %d)\n", table->listedCount(), table->fileCount());
  std::printf("File table: heap in use +%.2f MiB, resident set +%.2f MiB (at most %.1f MiB)\n",
              heap, resident, kAllowedMiB);

  malloc_trim(0);
  const double heapBeforeTags = HeapInUse();
  table->setTags(TypicalTags(table->listedCount()));
  const double tagsHeap = (HeapInUse() - heapBeforeTags) / kMiB;
  std::printf("Tags of the listed files: heap in use +%.2f MiB (at most %.1f MiB)\n", tagsHeap,
              kAllowedTagsMiB);
  const bool withinLimits =
      heap <= kAllowedMiB && resident <= kAllowedMiB && tagsHeap <= kAllowedTagsMiB;
  return table->listedCount() == kFileCount && withinLimits ? 0 : 1;
}
