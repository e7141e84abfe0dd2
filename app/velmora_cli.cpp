// velmora-cli: runs the rename engine on one folder without a window. The listing goes to
// standard output, every status and box text to standard error.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "app/CliJournal.h"
#include "app/CliListing.h"
#include "app/CliOptions.h"
#include "app/CliReporter.h"
#include "engine/ApplyJob.h"
#include "engine/ApplyOutlook.h"
#include "engine/EngineError.h"
#include "engine/EngineTexts.h"
#include "engine/FileTable.h"
#include "engine/PreviewRename.h"
#include "engine/Rescan.h"
#include "engine/TemplateStep.h"
#include "engine/Undo.h"
#include "engine/tags/ReadTags.h"
#include "platform/CurrentFolder.h"
#include "platform/ErrorText.h"
#include "platform/FileAccess.h"
#include "platform/FileSystemQueries.h"
#include "platform/Folder.h"
#include "platform/HeldFolder.h"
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

// A file's name as listed and why it is not renamed as asked, as one line.
std::string NamedReason(std::string_view shownName, const std::string& reason) {
  return "«" + EscapedField(shownName) + "»: " + reason;
}

// Lists the predicted outcome of every row and tells the reasons; whether any row would be
// refused.
bool CheckRows(const FileTable& table, CliReporter& reporter, int output, int& writeError) {
  const std::vector<RowOutlook> outlooks = PredictApply(table);
  writeError = WriteListing(output, table, outlooks);
  bool refused = false;
  for (std::size_t k = 0; k < outlooks.size(); ++k) {
    const std::string reason = OutlookReason(outlooks[k]);
    if (!reason.empty()) {
      reporter.note(NamedReason(table.text(static_cast<int>(k), kSourceColumn), reason));
    }
    refused = refused || Refused(outlooks[k].outlook);
  }
  return refused;
}

// Tells that the journal could not be written to the end: the renames it could not hold
// were not made.
void TellJournalError(const std::string& shownPath, int error) {
  WriteAll(stderr, "velmora-cli: cannot write the journal '" + shownPath +
                       "': " + platform::SystemErrorText(error) +
                       "\nNo file was renamed past the last line it holds.\n");
}

// Reads the tags of every listed file into the table, on a thread for each core.
void ReadListedTags(FileTable& table, CliReporter& reporter) {
  const std::vector<std::string> paths = table.ListedRowPaths();
  reporter.Status(texts::ReadingTags(0, static_cast<int>(paths.size())));
  const std::atomic<bool> never = false;
  const int threads = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  table.setTags(ReadTagsOfFiles(paths, threads, {}, never));
  reporter.Status(texts::kTagsRead);
}

// The folder choice, the preview and, when asked, applying or its prediction, as the window
// runs them; the listing goes to `output` while the table shows it. With `journalPath` each
// rename is written there before it is made. A failure that no operation catches abandons
// the job, like a command ending in the error box. Returns the exit status.
int RunRenameJob(FileTable& table, const CliOptions& options, CliReporter& reporter, int output,
                 const std::optional<std::string>& journalPath) {
  bool renameRefused = false;
  int writeError = 0;
  std::optional<JournalFile> journal;
  try {
    // The folder was entered before the job.
    const platform::Folder folder(".");
    Rescan(folder, table, reporter);
    if (options.tags) {
      ReadListedTags(table, reporter);
      writeError = WriteTagListing(output, table);
    } else {
      if (options.rules.useTemplate && TemplateStep(options.rules).usesTags()) {
        ReadListedTags(table, reporter);
      }
      for (const TemplateNote& note : PreviewRename(table, options.rules, reporter)) {
        reporter.note(NamedReason(table.text(note.row, kSourceColumn), note.reason));
      }
      if (options.apply) {
        // Made after the scan, so that a journal inside the folder is never listed.
        if (journalPath) {
          journal.emplace(*journalPath, table.folderPrefix());
          if (const int error = journal->error()) {
            return BadUsage("cannot write the journal '" + *options.journal +
                            "': " + platform::SystemErrorText(error));
          }
        }
        const AppliedOutcome outcome =
            RunApply(folder, table, reporter, journal ? &*journal : nullptr,
                     [&](const FileTable& marked, const ApplyReport&) {
                       writeError = WriteListing(output, marked, true);
                     });
        renameRefused = outcome.report.AnyRenameRefused();
        for (const RefusedFile& file : outcome.refused) {
          reporter.note(NamedReason(file.shownName, file.reason));
        }
      } else if (options.check) {
        renameRefused = CheckRows(table, reporter, output, writeError);
      } else {
        writeError = WriteListing(output, table, false);
      }
    }
  } catch (const std::bad_alloc&) {
    reporter.ErrorBox(texts::kOutOfMemory);
  } catch (const std::exception& error) {
    reporter.ErrorBox(error.what());
  }
  const int journalError = journal ? journal->Close() : 0;
  if (journalError != 0) TellJournalError(*options.journal, journalError);
  if (writeError != 0) {
    WriteAll(stderr, "velmora-cli: cannot write the listing: " +
                         platform::SystemErrorText(writeError) + "\n");
    return kExitFailure;
  }
  if (journalError != 0 || renameRefused || reporter.warningShown() || reporter.errorShown()) {
    return kExitFailure;
  }
  return kExitSuccess;
}

// Takes the renames of the journal back, the last first, telling each file that cannot go
// back at once. Returns whether every one went back.
bool TakeJournalBack(int descriptor, const JournalSummary& journal, const std::string& shownPath,
                     const std::string& folderPrefix, CliReporter& reporter) {
  platform::HeldFolder folder(folderPrefix);
  if (folder.error() != 0) {
    WriteAll(stderr, "velmora-cli: cannot open the folder '" + EscapedControls(folderPrefix) +
                         "': " + platform::SystemErrorText(folder.error()) + "\n");
    return false;
  }
  BackwardLines lines(descriptor, journal.firstRename, journal.renamesEnd);
  std::string line;
  int readError = 0;
  bool allBack = true;
  while (lines.Previous(line, readError)) {
    auto rename = ParseJournalLine(line);
    if (const auto* problem = std::get_if<std::string>(&rename)) {
      WriteAll(stderr, "velmora-cli: the journal '" + shownPath +
                           "' changed while it was read: " + *problem + "\n");
      return false;
    }
    const LoggedRename& renamed = std::get<LoggedRename>(rename);
    if (std::optional<std::string> reason = TakeBack(folder, renamed)) {
      reporter.WarningBox(UndoFailureText(folderPrefix, {renamed, std::move(*reason)}));
      allBack = false;
    }
  }
  if (readError == BackwardLines::kShortened) {
    WriteAll(stderr, "velmora-cli: the journal '" + shownPath + "' was cut while it was read\n");
    return false;
  }
  if (readError != 0) {
    WriteAll(stderr, "velmora-cli: cannot read the journal '" + shownPath +
                         "': " + platform::SystemErrorText(readError) + "\n");
    return false;
  }
  return allBack;
}

// Renames the files of the journal open as `descriptor` back, in the folder it names or in
// the folder given (then only the files it holds, by their identity). The whole journal is
// read and checked before anything is renamed. Returns the exit status.
int UndoJournal(int descriptor, const std::optional<std::uint64_t>& size,
                const CliOptions& options) {
  const std::string& journalFile = *options.undo;
  if (!size) return BadUsage("the journal '" + journalFile + "' is not a regular file");
  auto read = ReadJournal(descriptor, *size);
  if (const auto* error = std::get_if<JournalError>(&read)) {
    return BadUsage("the journal '" + journalFile + "', line " + std::to_string(error->line) +
                    ": " + error->problem);
  }
  const JournalSummary& journal = std::get<JournalSummary>(read);
  std::string folderPrefix = journal.folderPrefix;
  if (options.folderGiven) {
    if (const int status = EnterFolderOrTell(options.folder)) return status;
    // A folder removed while current has no name; nothing of it can be taken back.
    folderPrefix = platform::Folder(".").Prefix().value_or("");
  }
  CliReporter reporter(stderr);
  reporter.Status("Отмена переименования... Пожалуйста подождите.");
  bool allBack = false;
  try {
    allBack = TakeJournalBack(descriptor, journal, journalFile, folderPrefix, reporter);
  } catch (const std::bad_alloc&) {
    reporter.ErrorBox(texts::kOutOfMemory);
  }
  if (journal.cut) {
    WriteAll(stderr, "velmora-cli: the journal '" + journalFile +
                         "' has no closing line: the apply that wrote it was cut short. The "
                         "renames it holds were taken back.\n");
  }
  return allBack && !journal.cut && !reporter.errorShown() ? kExitSuccess : kExitFailure;
}

int RunUndo(const CliOptions& options) {
  int descriptor = -1;
  std::optional<std::uint64_t> size;
  if (const int error = platform::OpenForReading(*options.undo, descriptor, size)) {
    return BadUsage("cannot read the journal '" + *options.undo +
                    "': " + platform::SystemErrorText(error));
  }
  const int status = UndoJournal(descriptor, size, options);
  platform::CloseFile(descriptor);
  return status;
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
  platform::KeepRunningWhenOutputCloses();
  if (options.undo) return RunUndo(options);

  // The journal's path is read against the current directory before the folder is entered,
  // through the platform: its codes are the system's, as SystemErrorText reads them.
  std::optional<std::string> journalPath;
  int pathError = 0;
  if (options.journal) pathError = platform::AbsolutePath(*options.journal, journalPath.emplace());
  if (const int status = EnterFolderOrTell(options.folder)) return status;
  // A journal that would replace a file is refused before anything is read or renamed.
  if (journalPath) {
    if (pathError == 0 && platform::EntryKindAt(*journalPath)) {
      return BadUsage("the journal '" + *options.journal +
                      "' exists: velmora-cli writes a new journal, never over a file");
    }
    if (const int error = pathError != 0 ? pathError : platform::CheckCanCreate(*journalPath)) {
      return BadUsage("cannot write the journal '" + *options.journal +
                      "': " + platform::SystemErrorText(error));
    }
  }

  CliReporter reporter(stderr);
  FileTable table;
  return RunRenameJob(table, options, reporter, platform::kStandardOutput, journalPath);
}
