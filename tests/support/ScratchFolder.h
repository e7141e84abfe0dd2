#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace velmora {

// Creates the regular file `path` holding `content`. The path is taken as bytes, so a name
// that is not UTF-8 can be made; a relative one starts at the current directory.
inline void WriteFile(const std::string& path, const std::string& content = "") {
  std::ofstream file(path, std::ios::binary);
  file << content;
  if (!file) throw std::runtime_error("cannot write " + path);
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Everything under `folder`, sorted, one text each: "name=content" for a file, "name/" for
// a folder (its contents follow as "name/inner=..."), "name->target" for a symbolic link,
// "name?" for anything else.
inline std::vector<std::string> FolderContents(const std::string& folder = ".") {
  std::vector<std::string> contents;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).string();
    if (entry.is_symlink()) {
      contents.push_back(name + "->" + std::filesystem::read_symlink(entry.path()).string());
    } else if (entry.is_directory()) {
      contents.push_back(name + "/");
    } else if (entry.is_regular_file()) {
      contents.push_back(name + "=" + ReadFile(entry.path().string()));
    } else {
      contents.push_back(name + "?");
    }
  }
  std::sort(contents.begin(), contents.end());
  return contents;
}

// Where a scratch folder is made: under the system's temporary folder, or in memory
// (/dev/shm), where a benchmark measures no disk.
enum class ScratchRoot { kTemporary, kMemory };

// A fresh folder, removed with everything in it at the end, whatever the test did to it (its
// permissions included).
class ScratchFolder {
 public:
  explicit ScratchFolder(ScratchRoot root = ScratchRoot::kTemporary) {
    const std::filesystem::path parent =
        root == ScratchRoot::kMemory ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (parent / "velmora-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = std::filesystem::canonical(pattern).string();
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // The folder as getcwd names it.
  const std::string& path() const { return path_; }
  // The full path of a name in the folder, as the scan records it.
  std::string pathOf(const std::string& name) const { return path_ + "/" + name; }

  void CreateFile(const std::string& name, const std::string& content = "") const {
    WriteFile(pathOf(name), content);
  }
  std::string ReadFile(const std::string& name) const { return velmora::ReadFile(pathOf(name)); }
  // The byte names of the folder's entries, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      names.push_back(entry.path().filename().native());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::string path_;
};

// A scratch folder that is the current directory while it lives; the previous current
// directory is restored before the folder is removed.
class CurrentScratchFolder : public ScratchFolder {
 public:
  explicit CurrentScratchFolder(ScratchRoot root = ScratchRoot::kTemporary)
      : ScratchFolder(root), previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(path());
  }
  ~CurrentScratchFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
  }

 private:
  std::filesystem::path previous_;
};

}  // namespace velmora
