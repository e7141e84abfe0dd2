#include "engine/Search.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/EngineTexts.h"
#include "engine/GridWays.h"
#include "engine/Text.h"
#include "platform/Folder.h"
#include "platform/FolderReader.h"

namespace velmora {
namespace {

void ListFolder(const platform::Folder& folder, FileTable& table) {
  const std::optional<std::string> prefix = folder.Prefix();
  table.setFolderPrefix(prefix.value_or(std::string()));
  if (!prefix) return;
  table.StartFolderEntries(folder.IgnoresCase());
  platform::FolderReader entries(folder);
  std::string decodedName;
  // The count bound keeps a scan that was not preceded by Clear inside the rows for paths.
  while (table.fileCount() < GridWays::kRowsForPaths && entries.Next()) {
    const std::string_view nameBytes = entries.name();
    if (!entries.MayBeFile() || !HasMp3Extension(nameBytes) || !entries.IsRegularFile()) {
      if (nameBytes != "." && nameBytes != "..") table.AddOtherEntry(nameBytes, entries.kind());
      continue;
    }

    // A name in UTF-8 is listed as it stands, sharing its bytes with the path.
    const std::string_view name =
        IsUtf8(nameBytes) ? nameBytes : (decodedName = FileNameToUtf8(nameBytes));
    // The file found beyond the limit is counted and keeps its path, but is not listed.
    if (!table.AddListedFile(*prefix, entries.pathName(), name, entries.node())) break;
  }
}

}  // namespace

// The extension is read from the name's bytes: no other character, in any encoding a name
// is read in here, has the letters M or P or the digit 3 as its capital.
bool HasMp3Extension(std::string_view name) {
  const std::string_view::size_type dot = name.rfind('.');
  const std::string_view extension = name.substr(dot == std::string_view::npos ? 0 : dot + 1);
  return extension.size() == 3 && (extension[0] | 0x20) == 'm' && (extension[1] | 0x20) == 'p' &&
         extension[2] == '3';
}

void Search(const platform::Folder& folder, FileTable& table, Reporter& reporter) {
  try {
    reporter.Status(texts::kReading);
    const FileTable::Reset reset(table);
    ListFolder(folder, table);
  } catch (...) {
    reporter.Status(texts::kReadingFailed);
    reporter.WarningBox(texts::kReadingFailed);
  }
  reporter.Status(texts::ReadingDone(table.fileCount()));
}

}  // namespace velmora
