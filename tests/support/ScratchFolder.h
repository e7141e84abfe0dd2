#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "platform/CurrentFolder.h"
#include "platform/Folder.h"

namespace velmora {

// A path of the program's own strings: native bytes on Linux, so that a name that is not
// UTF-8 can be made, and UTF-8 on Windows.
inline std::filesystem::path NativePath(const std::string& path) {
#ifdef _WIN32
  return std::filesystem::path(std::u8string(path.begin(), path.end()));
#else
  return std::filesystem::path(path);
#endif
}

// The inverse of NativePath; with `generic`, "/" separates the names on every system.
inline std::string PathString(const std::filesystem::path& path, bool generic = false) {
#ifdef _WIN32
  const std::u8string utf8 = generic ? path.generic_u8string() : path.u8string();
  return std::string(utf8.begin(), utf8.end());
#else
  return generic ? path.generic_string() : path.string();
#endif
}

// Creates the regular file `path` holding `content`. A relative path starts at the current
// directory.
inline void WriteFile(const std::string& path, const std::string& content = "") {
  std::ofstream file(NativePath(path), std::ios::binary);
  file << content;
  if (!file) throw std::runtime_error("cannot write " + path);
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream file(NativePath(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Everything under `folder`, sorted, one text each: "name=content" for a file, "name/" for
// a folder (its contents follow as "name/inner=..."), "name->target" for a symbolic link,
// "name?" for anything else.
inline std::vector<std::string> FolderContents(const std::string& folder) {
  std::vector<std::string> contents;
  const std::filesystem::path root = NativePath(folder);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string name = PathString(entry.path().lexically_relative(root), true);
    if (entry.is_symlink()) {
      contents.push_back(name + "->" + PathString(std::filesystem::read_symlink(entry.path())));
    } else if (entry.is_directory()) {
      contents.push_back(name + "/");
    } else if (entry.is_regular_file()) {
      contents.push_back(name + "=" + ReadFile(PathString(entry.path())));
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
#ifdef _WIN32
    // Windows has no mkdtemp: a random name, made anew until it is not taken. A memory
    // folder is not to be had, and the usual one serves.
    static_cast<void>(root);
    std::random_device random;
    for (int attempt = 0; path_.empty(); ++attempt) {
      if (attempt == 100) throw std::runtime_error("cannot make a scratch folder");
      const std::filesystem::path folder =
          std::filesystem::temp_directory_path() / ("velmora-" + std::to_string(random()));
      if (std::filesystem::create_directory(folder)) {
        path_ = PathString(std::filesystem::canonical(folder).make_preferred());
      }
    }
#else
    const std::filesystem::path parent =
        root == ScratchRoot::kMemory ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (parent / "velmora-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = std::filesystem::canonical(pattern).string();
#endif
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::permissions(NativePath(path_), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(NativePath(path_), ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // The folder as the system's current directory names it.
  const std::string& path() const { return path_; }
  // The folder held open, as a scan is given it.
  platform::Folder Opened() const { return platform::Folder(path_); }
  // The full path of a name in the folder, as the scan records it.
  std::string pathOf(const std::string& name) const {
    return path_ + platform::kPathSeparator + name;
  }

  void CreateFile(const std::string& name, const std::string& content = "") const {
    WriteFile(pathOf(name), content);
  }
  void CreateFolder(const std::string& name) const {
    std::filesystem::create_directory(NativePath(pathOf(name)));
  }
  std::string ReadFile(const std::string& name) const { return velmora::ReadFile(pathOf(name)); }
  // The byte names of the folder's entries, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(NativePath(path_))) {
      names.push_back(PathString(entry.path().filename()));
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::string path_;
};

// A scratch folder that is the current directory while it lives, for a test that makes its
// entries by relative names or runs what enters folders itself; the previous current
// directory is restored before the folder is removed.
class CurrentScratchFolder : public ScratchFolder {
 public:
  explicit CurrentScratchFolder(ScratchRoot root = ScratchRoot::kTemporary)
      : ScratchFolder(root), previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(NativePath(path()));
  }
  ~CurrentScratchFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
  }

 private:
  std::filesystem::path previous_;
};

}  // namespace velmora
