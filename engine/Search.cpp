#include "engine/Search.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/CaseMapping.h"
#include "engine/Text.h"
#include "platform/CurrentFolder.h"
#include "platform/FolderReader.h"

namespace velmora {
namespace {

constexpr std::u32string_view kMp3Extension = U"MP3";
const std::string kFailureText = "Произошла ошибка при поиске файлов для обработки";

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

void ListCurrentFolder(FileTable& table) {
  const std::optional<std::string> prefix = platform::CurrentFolderPrefix();
  table.setFolderPrefix(prefix.value_or(std::string()));
  if (!prefix) return;
  platform::FolderReader entries;
  std::string path;
  // The count bound keeps a scan that was not preceded by Clear inside the slots.
  while (table.fileCount() < kPathSlotCount && entries.Next()) {
    if (!entries.MayBeFile()) continue;
    const std::string_view nameBytes = entries.name();
    Text name = DecodeFileName(nameBytes);
    if (!HasMp3Extension(name) || !entries.IsRegularFile()) continue;

    path.assign(*prefix).append(entries.pathName());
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
