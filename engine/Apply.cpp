#include "engine/Apply.h"

#include <algorithm>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <system_error>

#include "engine/BatchLog.h"
#include "engine/EngineTexts.h"
#include "engine/GridWays.h"
#include "engine/RenameTarget.h"
#include "platform/ErrorText.h"

namespace velmora {
namespace {

// The files are renamed in batches of this many, each recorded in the log with one write
// before its renames: one file at a time made the whole job with --journal 1.33 times as
// long on 10000 files (without a log it made no difference).
constexpr std::size_t kRenameBatch = 32;

// Marks the first `done` rows and tells the report what renaming did to them. Every row is
// marked and reported before the stranded files are told: telling one takes memory, and
// running out of it must not leave a renamed row out of the report, which undo reads. `row`
// is left at the last row whose stranded file was told.
void Record(FileTable& table, ApplyReport& report, const std::vector<int>& rows,
            std::span<platform::RenameResult> results, std::size_t done, int& row) {
  for (std::size_t k = 0; k < done; ++k) {
    table.setTextToLiteral(rows[k], kOutcomeColumn, results[k].renamed ? "1" : "+");
    report.rows.push_back({rows[k], results[k].renamed, results[k].errorCode});
  }
  for (std::size_t k = 0; k < done; ++k) {
    if (results[k].strandedPath.empty()) continue;
    row = rows[k];
    report.stranded.push_back(
        {row, std::string(table.path(row)), std::move(results[k].strandedPath)});
  }
}

// Fills the report's rows; returns the failure that ended the renames early, if any.
std::optional<ApplyFailure> RenameRows(FileTable& table, Reporter& reporter, ApplyReport& report,
                                       RenameLog* log) {
  int row = 0;
  try {
    reporter.Status(texts::kRenaming);
    const int lastRow = GridWays::LastRowWalked(table.listedCount());
    report.rows.reserve(static_cast<std::size_t>(lastRow) + 1);
    const std::string& prefix = table.folderPrefix();
    platform::FolderRenamer renamer(prefix);
    BatchLog batchLog(log, prefix);
    const FileTable::CellBatch batch(table);
    std::vector<platform::FolderRenamer::Request> requests;
    std::vector<int> rowsOfRequests;
    requests.reserve(kRenameBatch);
    rowsOfRequests.reserve(kRenameBatch);
    std::vector<platform::RenameResult> results(kRenameBatch);
    while (row <= lastRow) {
      requests.clear();
      rowsOfRequests.clear();
      int next = row;
      for (; next <= lastRow && requests.size() < kRenameBatch; ++next) {
        const std::string_view newName = table.text(next, kNewNameColumn);
        if (newName.empty()) continue;
        // Refused before the system is asked, so that what the prediction said holds on
        // every file system, also on one that would take the name or change it.
        if (TargetRefused(newName)) {
          table.setTextToLiteral(next, kOutcomeColumn, "+");
          report.rows.push_back({next, false, platform::kInvalidNameError});
          continue;
        }
        if (const int refusal = batchLog.Note(table, next, newName)) {
          table.setTextToLiteral(next, kOutcomeColumn, "+");
          report.rows.push_back({next, false, refusal});
          continue;
        }
        requests.push_back({table.path(next), newName});
        rowsOfRequests.push_back(next);
      }
      if (const int error = batchLog.Record()) {
        row = rowsOfRequests.front();
        return ApplyFailure{row, error};
      }
      std::size_t done = 0;
      try {
        renamer.RenameEach(requests, results, done);
      } catch (...) {
        Record(table, report, rowsOfRequests, results, done, row);
        row = rowsOfRequests[done];
        throw;
      }
      Record(table, report, rowsOfRequests, results, done, row);
      row = next;
    }
  } catch (const std::system_error& error) {
    return ApplyFailure{row, platform::SystemErrorCodeOf(error.code())};
  } catch (const std::bad_alloc&) {
    return ApplyFailure{row, platform::kOutOfMemoryError};
  } catch (...) {
    // A failure that carries no code of its own: the last system error, read at once.
    return ApplyFailure{row, platform::LastErrorCode()};
  }
  return std::nullopt;
}

std::string FailureText(const FileTable& table, const ApplyFailure& failure) {
  return texts::ApplyFailed(table.path(failure.row), failure.errorCode);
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

ApplyReport RenameListedRows(FileTable& table, Reporter& reporter, RenameLog* log) {
  ApplyReport report;
  report.failure = RenameRows(table, reporter, report, log);
  if (report.failure) reporter.WarningBox(FailureText(table, *report.failure));
  return report;
}

std::string RefusalReason(const platform::RenameResult& result) {
  if (!result.strandedPath.empty()) {
    return texts::LeftUnder(result.strandedPath);
  }
  return platform::RenameRefusalText(result.errorCode);
}

void TellStrandedFiles(const ApplyReport& report, Reporter& reporter) {
  if (report.stranded.empty()) return;
  std::string text;
  for (const StrandedFile& file : report.stranded) {
    if (!text.empty()) text += '\n';
    text += texts::Stranded(file.sourcePath, file.strandedPath);
  }
  reporter.WarningBox(text);
}

}  // namespace velmora
