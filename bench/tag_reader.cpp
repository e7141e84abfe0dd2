// Reads the tags of every MP3 file of a folder with the engine's reader, as
// ../shared/bench/tagfloor.c does with its lean walk, to time the two against each other.
//
// Usage: tag_reader DIR [THREADS]
// Prints to standard error how many files it read, how many had a title and the bytes of
// their texts; with DUMP=N the fields of the first N files to standard output.
#include <dirent.h>
#include <strings.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/tags/ReadTags.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s DIR [THREADS]\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  const int threads = argc > 2 ? std::atoi(argv[2]) : 1;
  DIR* listing = opendir(folder.c_str());
  if (listing == nullptr) {
    std::perror("opendir");
    return 1;
  }
  std::vector<std::string> paths;
  while (const dirent* entry = readdir(listing)) {
    const std::string name = entry->d_name;
    if (name.size() >= 4 && strcasecmp(name.c_str() + name.size() - 4, ".mp3") == 0) {
      paths.push_back(folder + "/" + name);
    }
  }
  closedir(listing);

  const std::atomic<bool> stop = false;
  const std::vector<velmora::TagFields> tags =
      velmora::ReadTagsOfFiles(paths, threads, nullptr, stop);
  long titled = 0;
  long textBytes = 0;
  for (const velmora::TagFields& fields : tags) {
    titled += fields.title.empty() ? 0 : 1;
    textBytes += static_cast<long>(fields.title.size() + fields.artist.size() +
                                   fields.album.size() + fields.albumArtist.size());
  }
  std::fprintf(stderr, "files=%zu titled=%ld textbytes=%ld\n", paths.size(), titled, textBytes);
  if (const char* dump = std::getenv("DUMP")) {
    const std::size_t count = std::min<std::size_t>(tags.size(), std::strtoul(dump, nullptr, 10));
    for (std::size_t index = 0; index < count; ++index) {
      const velmora::TagFields& f = tags[index];
      std::printf("%s|%s|%s|%s|%s|%s|%s|%s|%s\n", paths[index].c_str(), f.title.c_str(),
                  f.artist.c_str(), f.album.c_str(), f.track.c_str(), f.year.c_str(),
                  f.genre.c_str(), f.albumArtist.c_str(), f.disc.c_str());
    }
  }
  return 0;
}
