#pragma once

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora {

// A fresh folder under the system's temporary folder that is the current directory for the
// life of the object; the previous current directory is restored and the folder removed at
// the end, whatever the test did to it.
class ScratchFolder {
 public:
  ScratchFolder() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = std::filesystem::canonical(pattern).string();
    std::filesystem::current_path(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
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

 private:
  std::filesystem::path previous_;
  std::string path_;
};

// Creates the regular file `name` (relative to the current directory) holding `content`.
inline void WriteFile(const std::string& name, const std::string& content = "") {
  std::ofstream file(name, std::ios::binary);
  file << content;
  if (!file) throw std::runtime_error("cannot write " + name);
}

inline std::string ReadFile(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Binds a Unix socket at `name` and leaves it on disk.
inline void MakeSocket(const std::string& name) {
  const int socketDescriptor = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, name.c_str(), sizeof(address.sun_path) - 1);
  const int bound =
      bind(socketDescriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
  close(socketDescriptor);
  if (bound != 0) throw std::runtime_error("cannot bind " + name);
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

inline ino_t InodeOf(const std::string& name) {
  struct stat status {};
  if (lstat(name.c_str(), &status) != 0) return 0;
  return status.st_ino;
}

}  // namespace velmora
