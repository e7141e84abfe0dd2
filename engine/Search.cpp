#include "engine/Search.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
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

struct DirectoryCloser {
  void operator()(DIR* directory) const { closedir(directory); }
};
using Directory = std::unique_ptr<DIR, DirectoryCloser>;

// The current directory followed by the separator, even when it already ends with one.
// None when the directory has no name any more (it was removed while current).
std::optional<std::string> CurrentFolderPrefix() {
  const std::unique_ptr<char, decltype(&std::free)> folder(getcwd(nullptr, 0), &std::free);
  if (!folder) return std::nullopt;
  return std::string(folder.get()) + kSeparator;
}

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
bool MayBeListed(const dirent& entry) {
  if (entry.d_name[0] == '.') return false;
  return entry.d_type == DT_REG || entry.d_type == DT_LNK || entry.d_type == DT_UNKNOWN;
}

// A regular file or a link to one; a broken link, a link to a directory, a FIFO, a socket
// or a device is not.
bool IsRegularFile(int folder, const dirent& entry) {
  if (entry.d_type == DT_REG) return true;
  struct stat status {};
  return fstatat(folder, entry.d_name, &status, 0) == 0 && S_ISREG(status.st_mode);
}

void ListCurrentFolder(FileTable& table) {
  const std::optional<std::string> prefix = CurrentFolderPrefix();
  table.setFolderPrefix(prefix.value_or(std::string()));
  if (!prefix) return;
  const Directory folder(opendir("."));
  if (!folder) return;
  const int folderDescriptor = dirfd(folder.get());
  // The count bound keeps a scan that was not preceded by Clear inside the slots.
  while (table.fileCount() < kPathSlotCount) {
    const dirent* entry = readdir(folder.get());
    if (entry == nullptr) break;
    if (!MayBeListed(*entry)) continue;
    const std::string_view nameBytes(entry->d_name);
    Text name = DecodeFileName(nameBytes);
    if (!HasMp3Extension(name) || !IsRegularFile(folderDescriptor, *entry)) continue;

    std::string path;
    path.reserve(prefix->size() + nameBytes.size());
    path.append(*prefix).append(nameBytes);
    const int slot = table.fileCount();
    table.setPathSlot(slot, path);
    table.setFileCount(slot + 1);
    // The file found beyond the limit is counted and keeps its slot, but gets no row.
    if (table.fileCount() > kMaxListedFiles) break;
    table.setRowCount(table.fileCount() + 1);
    table.setCell(kSourceColumn, table.fileCount(), std::move(name));
    table.appendPathListEntry(std::move(path));
  }
}

}  // namespace

void Search(FileTable& table, Reporter& reporter) {
  try {
    reporter.status("Читаю директорию... Пожалуйста подождите.");
    ListCurrentFolder(table);
  } catch (...) {
    reporter.status(kFailureText);
    reporter.warningBox(kFailureText);
  }
  reporter.status("Чтение завершено. Найдено файлов:" + std::to_string(table.fileCount()));
}

}  // namespace velmora
