#include "engine/Undo.h"

#include <algorithm>
#include <utility>

#include "engine/Text.h"
#include "platform/RenameNoReplace.h"

namespace velmora {
namespace {

std::string Quoted(const std::string& path) { return "«" + ToUtf8(DecodePath(path)) + "»"; }

}  // namespace

RenameJournal JournalOf(const FileTable& table, const ApplyReport& report) {
  RenameJournal journal{table.folderPrefix(), {}};
  for (const RowRename& row : report.rows) {
    if (!row.renamed) continue;
    const std::string_view newName = table.cell(kNewNameColumn, row.row);
    // As applying reads it: leading separators lead nowhere else than the folder.
    const std::string_view relative =
        newName.substr(std::min(newName.find_first_not_of('/'), newName.size()));
    const std::string_view before = table.pathSlot(FileTable::EntryOfRow(row.row));
    std::string after = journal.folderPrefix;
    after += relative;
    if (before != after) journal.renames.push_back({std::string(before), std::move(after)});
  }
  return journal;
}

std::vector<UndoFailure> UndoRenames(const RenameJournal& journal, Reporter& reporter) {
  reporter.status("Отмена переименования... Пожалуйста подождите.");
  std::vector<UndoFailure> failures;
  for (auto rename = journal.renames.rbegin(); rename != journal.renames.rend(); ++rename) {
    const platform::RenameResult result = platform::RenameNoReplace(rename->after, rename->before);
    if (!result.renamed) failures.push_back({*rename, RefusalReason(result)});
  }
  return failures;
}

std::string UndoFailuresText(const std::vector<UndoFailure>& failures) {
  std::string text;
  for (const UndoFailure& failure : failures) {
    if (!text.empty()) text += '\n';
    text += "Файл " + Quoted(failure.rename.after) + " не удалось вернуть под имя " +
            Quoted(failure.rename.before) + ". " + failure.reason + ".";
  }
  return text;
}

}  // namespace velmora
