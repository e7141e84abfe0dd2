// velmora-cli: runs the rename engine on one folder without a window. The listing goes to
// standard output, every status and box text to standard error.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "app/CliJournal.h"
#include "app/CliListing.h"
#include "app/CliOptions.h"
#include "app/CliReporter.h"
#include "engine/Apply.h"
#include "engine/ApplyOutlook.h"
#include "engine/EngineError.h"
#include "engine/FileTable.h"
#include "engine/PreviewRename.h"
#include "engine/Rescan.h"
#include "engine/Undo.h"
#include "platform/CurrentFolder.h"
#include "platform/ErrorText.h"
#include "platform/Output.h"
#include "platform/ProgramArguments.h"

namespace velmora {
namespace {

bool WriteAll(std::FILE* stream, const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
         std::fflush(stream) == 0;
}

int BadUsage(const std::string& message) {
  WriteAll(stderr, "velmora-cli: " + message + "\n" + ShortUsage());
  return kExitBadUsage;
}

int EnterFolderOrTell(const std::string& folder) {
  if (const int error = platform::EnterFolder(folder)) {
    return BadUsage("cannot enter the folder '" + folder +
                    "': " + platform::SystemErrorText(error));
  }
  return kExitSuccess;
}

// A row's source name and why it is not renamed as asked, as one line.
std::string RowReason(const FileTable& table, int row, const std::string& reason) {
  return "«" + EscapedField(table.cell(kSourceColumn, row)) + "»: " + reason;
}

// Lists the predicted outcome of every row and tells the reasons; whether any row would be
// refused.
bool CheckRows(const FileTable& table, CliReporter& reporter, int output, int& writeError) {
  const std::vector<RowOutlook> outlooks = PredictApply(table);
  writeError = WriteListing(output, table, outlooks);
  bool refused = false;
  for (std::size_t k = 0; k < outlooks.size(); ++k) {
    const std::string reason = OutlookReason(outlooks[k]);
    if (!reason.empty()) reporter.note(RowReason(table, static_cast<int>(k) + 1, reason));
    refused = refused || Refused(outlooks[k].outlook);
  }
  return refused;
}

// Writes the journal of an apply to `path`; on failure tells so, with the journal itself
// when it holds renames, so that they can still be taken back. Returns whether it was written.
bool WriteJournal(const std::string& path, const std::string& shownPath,
                  const RenameJournal& journal) {
  const std::string text = JournalText(journal);
  const int error = WriteWholeFile(path, text);
  if (error == 0) return true;
  std::string message = "velmora-cli: cannot write the journal '" + shownPath +
                        "': " + platform::SystemErrorText(error) + "\n";
  if (!journal.renames.empty()) {
    message += "The files were renamed; these lines of the journal tell how:\n" + text;
  }
  WriteAll(stderr, message);
  return false;
}

// The folder choice, the preview and, when asked, applying or its prediction, as the window
// runs them; the listing goes to `output` while the table shows it. With `journalPath` the
// renames are written there once they are made, also when a later step fails. A failure that
// no operation catches abandons the job, like a command ending in the error box. Returns the
// exit status.
int RunRenameJob(FileTable& table, const CliOptions& options, CliReporter& reporter, int output,
                 const std::optional<std::string>& journalPath) {
  bool renameRefused = false;
  int writeError = 0;
  RenameJournal journal;
  try {
    Rescan(table, reporter);
    PreviewRename(table, options.rules, reporter);
    if (options.apply) {
      // The rescan empties the marks and the slots: they are read while they stand.
      const ApplyReport report = RenameListedRows(table, reporter);
      if (journalPath) journal = JournalOf(table, report);
      renameRefused = report.AnyRenameRefused();
      writeError = WriteListing(output, table, true);
      for (const RowRename& row : report.rows) {
        if (!row.renamed) {
          reporter.note(RowReason(table, row.row, report.RefusalReason(row)));
        }
      }
      Rescan(table, reporter);
      TellStrandedFiles(report, reporter);
    } else if (options.check) {
      renameRefused = CheckRows(table, reporter, output, writeError);
    } else {
      writeError = WriteListing(output, table, false);
    }
  } catch (const std::bad_alloc&) {
    reporter.errorBox(kOutOfMemoryText);
  } catch (const std::exception& error) {
    reporter.errorBox(error.what());
  }
  const bool journalWritten = !journalPath || WriteJournal(*journalPath, *options.journal, journal);
  if (writeError != 0) {
    WriteAll(stderr, "velmora-cli: cannot write the listing: " +
                         platform::SystemErrorText(writeError) + "\n");
    return kExitFailure;
  }
  if (!journalWritten || renameRefused || reporter.warningShown() || reporter.errorShown()) {
    return kExitFailure;
  }
  return kExitSuccess;
}

// Renames the files of the journal `journalFile` in `folder` back. The whole journal is read
// and checked before anything is renamed. Returns the exit status.
int RunUndo(const std::string& journalFile, const std::string& folder) {
  std::string text;
  if (const int error = ReadWholeFile(journalFile, text)) {
    return BadUsage("cannot read the journal '" + journalFile +
                    "': " + platform::SystemErrorText(error));
  }
  auto parsed = ParseJournal(text);
  if (const auto* error = std::get_if<JournalError>(&parsed)) {
    return BadUsage("the journal '" + journalFile + "', line " + std::to_string(error->line) +
                    ": " + error->problem);
  }
  if (const int status = EnterFolderOrTell(folder)) return status;
  // A folder removed while current has no name; its entries are reached from it all the same.
  RenameJournal journal{platform::CurrentFolderPrefix().value_or(""), {}};
  for (JournalEntry& rename : std::get<std::vector<JournalEntry>>(parsed)) {
    journal.renames.push_back(
        {journal.folderPrefix + rename.before, journal.folderPrefix + rename.after});
  }
  CliReporter reporter(stderr);
  try {
    const std::vector<UndoFailure> failures = UndoRenames(journal, reporter);
    if (!failures.empty()) reporter.warningBox(UndoFailuresText(failures));
  } catch (const std::bad_alloc&) {
    reporter.errorBox(kOutOfMemoryText);
  }
  return reporter.warningShown() || reporter.errorShown() ? kExitFailure : kExitSuccess;
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  using namespace velmora;
  platform::UseBinaryStandardStreams();
  const platform::ProgramArguments arguments(argc, argv);
  const auto parsed = ParseCliOptions(arguments.count(), arguments.values());
  if (const auto* early = std::get_if<CliEarlyExit>(&parsed)) {
    WriteAll(stdout, early->standardOutput);
    WriteAll(stderr, early->standardError);
    return early->exitStatus;
  }
  const CliOptions& options = std::get<CliOptions>(parsed);
  if (options.undo) return RunUndo(*options.undo, options.folder);

  // The journal's path is read against the current directory before the folder is entered.
  std::optional<std::string> journalPath;
  std::error_code pathError;
  if (options.journal)
    journalPath = std::filesystem::absolute(*options.journal, pathError).string();
  if (const int status = EnterFolderOrTell(options.folder)) return status;
  // A journal that cannot be written is found out before anything is renamed.
  if (journalPath) {
    if (const int error = pathError ? pathError.value() : CheckWritable(*journalPath)) {
      return BadUsage("cannot write the journal '" + *options.journal +
                      "': " + platform::SystemErrorText(error));
    }
  }

  CliReporter reporter(stderr);
  // exit() below runs no destructor of main's locals: the table's memory is left to the end
  // of the process rather than given back just before it.
  FileTable table;
  std::exit(RunRenameJob(table, options, reporter, platform::kStandardOutput, journalPath));
}
