#include "engine/ApplyJob.h"

#include <utility>

#include "engine/EngineTexts.h"
#include "engine/RenameTarget.h"
#include "engine/Rescan.h"
#include "platform/ErrorText.h"
#include "platform/FileSystemQueries.h"
#include "platform/NameRules.h"

namespace velmora {
namespace {

// A refusal as the table showed it before the folder was read again.
struct Refusal {
  RowRename row;
  std::string sourcePath;
  std::string shownName;
  std::string target;  // relative to the folder
};

// Why the file was not renamed, as the folder now stands: a name that was taken names what
// holds it now, as the preview does, or says that it has been freed since.
std::string ReasonNow(const std::string& folderPrefix, const ApplyReport& report,
                      const Refusal& refusal) {
  const std::string whatHappened = report.RefusalReason(refusal.row);
  if (!platform::IsNameTakenError(refusal.row.errorCode) ||
      whatHappened != platform::RenameRefusalText(refusal.row.errorCode)) {
    return whatHappened;
  }
  const std::string::size_type separator = platform::FindLastSeparator(refusal.target);
  const std::string base =
      separator == std::string::npos ? refusal.target : refusal.target.substr(separator + 1);
  if (base.empty() || base == "." || base == "..") return texts::kInvalidName;
  const std::optional<platform::EntryKind> holder =
      platform::EntryKindAt(folderPrefix + refusal.target);
  if (!holder) return texts::NameFreedSince(base);
  return texts::NameTaken(*holder, base);
}

}  // namespace

AppliedOutcome RunApply(
    const platform::Folder& folder, FileTable& table, Reporter& reporter, RenameLog* log,
    const std::function<void(const FileTable&, const ApplyReport&)>& whileMarked) {
  AppliedOutcome outcome;
  outcome.report = RenameListedRows(table, reporter, log);
  if (whileMarked) whileMarked(table, outcome.report);
  // The rescan empties the rows: what the reasons need is read while they stand.
  std::vector<Refusal> refusals;
  for (const RowRename& row : outcome.report.rows) {
    if (row.renamed) continue;
    refusals.push_back({row, std::string(table.path(row.row)),
                        std::string(table.text(row.row, kSourceColumn)),
                        std::string(TargetInFolder(table.text(row.row, kNewNameColumn)))});
  }
  const std::string folderPrefix = table.folderPrefix();
  Rescan(folder, table, reporter);
  for (Refusal& refusal : refusals) {
    std::string reason = ReasonNow(folderPrefix, outcome.report, refusal);
    outcome.refused.push_back(
        {std::move(refusal.sourcePath), std::move(refusal.shownName), std::move(reason)});
  }
  TellStrandedFiles(outcome.report, reporter);
  return outcome;
}

}  // namespace velmora
