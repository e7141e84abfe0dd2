#include "engine/Apply.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/Text.h"
#include "platform/ErrorText.h"

namespace velmora {
namespace {

// Fills the report's rows; returns the failure that ended the renames early, if any.
std::optional<ApplyFailure> RenameRows(FileTable& table, Reporter& reporter, ApplyReport& report) {
  std::vector<RowRename>& renamed = report.rows;
  int slot = 0;
  try {
    reporter.status("Переименование... Пожалуйста подождите.");
    renamed.reserve(static_cast<std::size_t>(table.pathListCount()) + 1);
    platform::FolderRenamer renamer(table.folderPrefix());
    const FileTable::CellBatch batch(table);
    // The row after the list is walked too; it is normally empty.
    for (; slot <= table.pathListCount(); ++slot) {
      const int row = slot + 1;
      const std::string_view newName = table.cell(kNewNameColumn, row);
      if (newName.empty()) continue;
      platform::RenameResult result = renamer.Rename(table.pathSlot(slot), newName);
      table.setCellToLiteral(kOutcomeColumn, row, result.renamed ? "1" : "+");
      if (!result.strandedPath.empty()) {
        report.stranded.push_back(
            {row, std::string(table.pathSlot(slot)), std::move(result.strandedPath)});
      }
      renamed.push_back({row, result.renamed, result.errorCode});
    }
  } catch (...) {
    return ApplyFailure{slot, platform::LastErrorCode()};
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
  return std::any_of(rows.begin(), rows.end(), [](const RowRename& row) { return !row.renamed; });
}

std::string ApplyReport::RefusalReason(const RowRename& row) const {
  platform::RenameResult result{row.renamed, row.errorCode, {}};
  const auto file = std::find_if(stranded.begin(), stranded.end(),
                                 [&row](const StrandedFile& file) { return file.row == row.row; });
  if (file != stranded.end()) result.strandedPath = file->strandedPath;
  return velmora::RefusalReason(result);
}

ApplyReport RenameListedRows(FileTable& table, Reporter& reporter) {
  ApplyReport report;
  report.failure = RenameRows(table, reporter, report);
  if (report.failure) reporter.warningBox(FailureText(table, *report.failure));
  return report;
}

std::string RefusalReason(const platform::RenameResult& result) {
  if (!result.strandedPath.empty()) {
    return "Файл остался под именем «" + ToUtf8(DecodePath(result.strandedPath)) + "»";
  }
  return platform::RenameRefusalText(result.errorCode);
}

void TellStrandedFiles(const ApplyReport& report, Reporter& reporter) {
  if (report.stranded.empty()) return;
  std::string text;
  for (const StrandedFile& file : report.stranded) {
    if (!text.empty()) text += '\n';
    text += "Файл «" + ToUtf8(DecodePath(file.sourcePath)) +
            "» не удалось ни переименовать, ни вернуть под прежнее имя. Теперь он называется «" +
            ToUtf8(DecodePath(file.strandedPath)) + "».";
  }
  reporter.warningBox(text);
}

}  // namespace velmora
