#include "engine/Search.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/CaseMapping.h"
#include "engine/Text.h"

namespace velmora {
namespace {

constexpr char kSeparator = '/';
constexpr std::u32string_view kMp3Extension = U"MP3";
const std::string kFailureText = "Произошла ошибка при поиске файлов для обработки";

// The current directory followed by the separator, even when it already ends with one.
// None when the directory has no name any more (it was removed while current).
std::optional<std::string> CurrentFolderPrefix() {
  // A buffer on the stack serves every usual path; see FolderEntries for why not the heap.
  std::array<char, PATH_MAX> buffer;
  if (getcwd(buffer.data(), buffer.size()) != nullptr) {
    return std::string(buffer.data()) + kSeparator;
  }
  if (errno != ERANGE) return std::nullopt;
  const std::unique_ptr<char, decltype(&std::free)> folder(getcwd(nullptr, 0), &std::free);
  if (!folder) return std::nullopt;
  return std::string(folder.get()) + kSeparator;
}

// The entries of the current directory in the order the file system returns them, read
// straight into a buffer on the stack. A folder stream (opendir) would take its buffer from
// the heap, and so large a request makes the allocator first merge every small block freed
// since, as when the path list was emptied just before the scan, only to split them up
// again for the names the scan stores.
class FolderEntries {
 public:
  FolderEntries() : folder_(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~FolderEntries() {
    if (folder_ >= 0) close(folder_);
  }
  FolderEntries(const FolderEntries&) = delete;
  FolderEntries& operator=(const FolderEntries&) = delete;

  int descriptor() const { return folder_; }

  // Moves to the next entry; false after the last one or when the folder cannot be read.
  bool Next() {
    if (next_ >= end_) {
      if (folder_ < 0) return false;
      const ssize_t got = getdents64(folder_, buffer_.data(), buffer_.size());
      if (got <= 0) return false;
      next_ = 0;
      end_ = static_cast<std::size_t>(got);
    }
    const char* record = buffer_.data() + next_;
    unsigned short length = 0;
    std::memcpy(&length, record + offsetof(dirent64, d_reclen), sizeof length);
    std::memcpy(&type_, record + offsetof(dirent64, d_type), sizeof type_);
    name_ = record + offsetof(dirent64, d_name);
    next_ += length;
    return true;
  }

  const char* name() const { return name_; }
  unsigned char type() const { return type_; }

 private:
  const int folder_;
  alignas(dirent64) std::array<char, 32768> buffer_;
  std::size_t next_ = 0;
  std::size_t end_ = 0;
  const char* name_ = nullptr;
  unsigned char type_ = DT_UNKNOWN;
};

// The extension is the text after the last "." (the whole name when there is none).
bool HasMp3Extension(const Text& name) {
  const Text::size_type dot = name.rfind(U'.');
  const Text::size_type start = dot == Text::npos ? 0 : dot + 1;
  if (name.size() - start != kMp3Extension.size()) return false;
  for (std::size_t i = 0; i < kMp3Extension.size(); ++i) {
    if (ToUpper(name[start + i]) != kMp3Extension[i]) return false;
  }
  return true;
}

// Hidden entries (a name beginning with ".") and directories are skipped without a look at
// the file itself, as is anything the entry type already shows not to be a regular file.
bool MayBeListed(const char* name, unsigned char type) {
  if (name[0] == '.') return false;
  return type == DT_REG || type == DT_LNK || type == DT_UNKNOWN;
}

// A regular file or a link to one; a broken link, a link to a directory, a FIFO, a socket
// or a device is not.
bool IsRegularFile(int folder, const char* name, unsigned char type) {
  if (type == DT_REG) return true;
  struct stat status {};
  return fstatat(folder, name, &status, 0) == 0 && S_ISREG(status.st_mode);
}

void ListCurrentFolder(FileTable& table) {
  const std::optional<std::string> prefix = CurrentFolderPrefix();
  table.setFolderPrefix(prefix.value_or(std::string()));
  if (!prefix) return;
  FolderEntries entries;
  std::string path;
  // The count bound keeps a scan that was not preceded by Clear inside the slots.
  while (table.fileCount() < kPathSlotCount && entries.Next()) {
    if (!MayBeListed(entries.name(), entries.type())) continue;
    const std::string_view nameBytes(entries.name());
    Text name = DecodeFileName(nameBytes);
    if (!HasMp3Extension(name) ||
        !IsRegularFile(entries.descriptor(), entries.name(), entries.type())) {
      continue;
    }

    path.assign(*prefix).append(nameBytes);
    // The file found beyond the limit is counted and keeps its slot, but gets no row.
    if (!table.AddListedFile(path, std::move(name))) break;
  }
}

}  // namespace

void Search(FileTable& table, Reporter& reporter) {
  try {
    reporter.status("Читаю директорию... Пожалуйста подождите.");
    const FileTable::Reset reset(table);
    ListCurrentFolder(table);
  } catch (...) {
    reporter.status(kFailureText);
    reporter.warningBox(kFailureText);
  }
  reporter.status("Чтение завершено. Найдено файлов:" + std::to_string(table.fileCount()));
}

}  // namespace velmora
