#include "engine/Apply.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

#include "engine/Clear.h"
#include "engine/RenameFile.h"
#include "engine/Search.h"
#include "engine/Text.h"

namespace velmora {
namespace {

struct ApplyFailure {
  int slot = 0;
  int errorCode = 0;
};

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

// Returns the failure that ended the renames early, if any.
std::optional<ApplyFailure> RenameListedFiles(FileTable& table, Reporter& reporter) {
  int slot = 0;
  try {
    reporter.status("Переименование... Пожалуйста подождите.");
    FolderRenamer renamer(table.folderPrefix());
    // The row after the list is walked too; it is normally empty.
    for (; slot <= table.pathListCount(); ++slot) {
      const int row = slot + 1;
      const Text& newName = table.cell(kNewNameColumn, row);
      if (newName.empty()) continue;
      const RenameResult result = renamer.Rename(table.pathSlot(slot), newName);
      table.setCell(kOutcomeColumn, row, result.renamed ? U"1" : U"+");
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

void Apply(FileTable& table, Reporter& reporter, const RenamesDone& renamesDone) {
  const std::optional<ApplyFailure> failure = RenameListedFiles(table, reporter);
  // The hook runs before the warning box, so that the marks can be shown while it is open.
  if (renamesDone) renamesDone(table);
  if (failure) reporter.warningBox(FailureText(table, *failure));
  Clear(table, reporter);
  table.clearPathList();
  Search(table, reporter);
}

}  // namespace velmora
