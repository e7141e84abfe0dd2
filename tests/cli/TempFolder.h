#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmora::test {

// A fresh folder under the system's temporary directory, removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // `name` is taken as bytes, so a name that is not UTF-8 can be made.
  void CreateFile(const std::string& name, const std::string& content = "") const;
  std::string ReadFile(const std::string& name) const;
  // The byte names of the folder's entries, sorted.
  std::vector<std::string> Names() const;

 private:
  std::filesystem::path path_;
};

}  // namespace velmora::test
