#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace velmora {

// A folder in memory (/dev/shm) holding `count` MP3 files with names of a usual length,
// half of them Cyrillic; it is the current directory while the object lives.
class Mp3Folder {
 public:
  explicit Mp3Folder(int count) : previous_(std::filesystem::current_path()) {
    std::string pattern = "/dev/shm/velmora-bench-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    std::filesystem::current_path(path_);
    for (int i = 0; i < count; ++i) {
      const std::string number = std::to_string(100000 + i).substr(1);
      const std::string name = i % 2 == 0 ? "Artist Name - " + number + " Track Title.mp3"
                                          : "Исполнитель - " + number + " Песня.MP3";
      std::ofstream(name, std::ios::binary) << "ID3";
    }
  }
  ~Mp3Folder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  Mp3Folder(const Mp3Folder&) = delete;
  Mp3Folder& operator=(const Mp3Folder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::filesystem::path previous_;
  std::string path_;
};

}  // namespace velmora
