#include "engine/Apply.h"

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

// Returns the failure that ended the renames early, if any.
std::optional<ApplyFailure> RenameListedFiles(FileTable& table, Reporter& reporter) {
  int slot = 0;
  try {
    reporter.status("Переименование... Пожалуйста подождите.");
    // The row after the list is walked too; it is normally empty.
    for (; slot <= table.pathListCount(); ++slot) {
      const int row = slot + 1;
      const Text& newName = table.cell(kNewNameColumn, row);
      if (newName.empty()) continue;
      const RenameResult result =
          RenameNoReplace(table.pathSlot(slot), table.folderPrefix() + ToUtf8(newName));
      table.setCell(kOutcomeColumn, row, result.renamed ? U"1" : U"+");
    }
  } catch (...) {
    return ApplyFailure{slot, errno};
  }
  return std::nullopt;
}

std::string FailureText(const FileTable& table, const ApplyFailure& failure) {
  return "Произошла ошибка при обработке файла  " +
         ToUtf8(DecodeFileName(table.pathSlot(failure.slot))) +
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
