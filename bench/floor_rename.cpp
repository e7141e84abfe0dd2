// The least a batch rename of a folder's MP3 files can cost: read the folder, rename each
// file once without replacing ("_" becomes "+", as the whole-job benchmark asks of
// velmora-cli) and read the folder again. The floor the whole job is measured against.
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool IsMp3(const char* name) {
  const std::size_t length = std::strlen(name);
  return length >= 4 && strcasecmp(name + length - 4, ".mp3") == 0;
}

// The names of the folder's MP3 files; the folder stream is opened anew on every call.
std::vector<std::string> ReadMp3Names(int folder) {
  std::vector<std::string> names;
  const int stream = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* directory = stream < 0 ? nullptr : fdopendir(stream);
  if (directory == nullptr) {
    std::perror("floor_rename: cannot read the folder");
    return names;
  }
  while (const dirent* entry = readdir(directory)) {
    if (entry->d_name[0] != '.' && IsMp3(entry->d_name)) names.emplace_back(entry->d_name);
  }
  closedir(directory);
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  const char* folderPath = argc > 1 ? argv[1] : ".";
  const int folder = open(folderPath, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) {
    std::perror("floor_rename: cannot open the folder");
    return 2;
  }
  int failures = 0;
  for (const std::string& name : ReadMp3Names(folder)) {
    std::string newName = name;
    std::replace(newName.begin(), newName.end(), '_', '+');
    if (newName != name &&
        renameat2(folder, name.c_str(), folder, newName.c_str(), RENAME_NOREPLACE) != 0) {
      ++failures;
    }
  }
  const std::size_t listed = ReadMp3Names(folder).size();
  close(folder);
  std::fprintf(stderr, "floor_rename: %zu files listed, %d renames failed\n", listed, failures);
  return failures == 0 ? 0 : 1;
}
