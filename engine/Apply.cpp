#include "engine/Apply.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>

#include "engine/Text.h"

namespace velmora {
namespace {

// Renames relative to the scanned folder, opened once for the whole pass, when the source is
// a bare name in it (as every scan leaves the slots); otherwise, or when the folder cannot be
// opened, by full paths.
class FolderRenamer {
 public:
  explicit FolderRenamer(const std::string& folderPrefix)
      : folderPrefix_(folderPrefix),
        folder_(open(folderPrefix.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {}
  ~FolderRenamer() {
    if (folder_ >= 0) close(folder_);
  }
  FolderRenamer(const FolderRenamer&) = delete;
  FolderRenamer& operator=(const FolderRenamer&) = delete;

  RenameResult Rename(const std::string& sourcePath, const Text& newName) {
    ToUtf8(newName, target_);
    // A new name starting with "/" still lies under the folder: only the full path keeps it
    // there.
    if (folder_ >= 0 && target_.front() != '/' && IsBareNameInFolder(sourcePath)) {
      sourceName_.assign(sourcePath, folderPrefix_.size());
      return RenameNoReplace(folder_, sourceName_, target_);
    }
    return RenameNoReplace(sourcePath, folderPrefix_ + target_);
  }

 private:
  bool IsBareNameInFolder(const std::string& path) const {
    return path.size() > folderPrefix_.size() && path.starts_with(folderPrefix_) &&
           path.find('/', folderPrefix_.size()) == std::string::npos;
  }

  const std::string& folderPrefix_;
  const int folder_;
  // Kept from file to file, so that their storage is reused.
  std::string sourceName_;
  std::string target_;
};

// Fills the report's rows; returns the failure that ended the renames early, if any.
std::optional<ApplyFailure> RenameRows(FileTable& table, Reporter& reporter,
                                       std::vector<RowRename>& renamed) {
  int slot = 0;
  try {
    reporter.status("Переименование... Пожалуйста подождите.");
    renamed.reserve(static_cast<std::size_t>(table.pathListCount()) + 1);
    FolderRenamer renamer(table.folderPrefix());
    const FileTable::CellBatch batch(table);
    // The row after the list is walked too; it is normally empty.
    for (; slot <= table.pathListCount(); ++slot) {
      const int row = slot + 1;
      const Text& newName = table.cell(kNewNameColumn, row);
      if (newName.empty()) continue;
      RenameResult result = renamer.Rename(table.pathSlot(slot), newName);
      table.setCell(kOutcomeColumn, row, result.renamed ? U"1" : U"+");
      renamed.push_back({row, std::move(result)});
    }
  } catch (...) {
    return ApplyFailure{slot, errno};
  }
  return std::nullopt;
}

std::string FailureText(const FileTable& table, const ApplyFailure& failure) {
  return "Произошла ошибка при обработке файла  " +
         ToUtf8(DecodePath(table.pathSlot(failure.slot))) +
         "\nНомер ошибки:" + std::to_string(failure.errorCode);
}

}  // namespace

bool ApplyReport::AnyRenameRefused() const {
  return std::any_of(rows.begin(), rows.end(),
                     [](const RowRename& row) { return !row.result.renamed; });
}

ApplyReport RenameListedRows(FileTable& table, Reporter& reporter) {
  ApplyReport report;
  report.failure = RenameRows(table, reporter, report.rows);
  if (report.failure) reporter.warningBox(FailureText(table, *report.failure));
  return report;
}

}  // namespace velmora
