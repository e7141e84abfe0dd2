#include "tests/cli/TempFolder.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace velmora::test {

TempFolder::TempFolder() {
  std::string pathTemplate = std::filesystem::temp_directory_path() / "velmora-cli-test-XXXXXX";
  if (mkdtemp(pathTemplate.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pathTemplate;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::CreateFile(const std::string& name, const std::string& content) const {
  std::ofstream stream(path_ / name, std::ios::binary);
  stream << content;
  if (!stream) throw std::runtime_error("cannot create " + name);
}

std::string TempFolder::ReadFile(const std::string& name) const {
  std::ifstream stream(path_ / name, std::ios::binary);
  std::ostringstream content;
  content << stream.rdbuf();
  return content.str();
}

std::vector<std::string> TempFolder::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    names.push_back(entry.path().filename().native());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace velmora::test
