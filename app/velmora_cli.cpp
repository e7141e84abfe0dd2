// velmora-cli: runs the rename engine on one folder without a window. The listing goes to
// standard output, every status and box text to standard error.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>
#include <variant>
#include <vector>

#include "app/CliListing.h"
#include "app/CliOptions.h"
#include "app/CliReporter.h"
#include "engine/Apply.h"
#include "engine/ApplyOutlook.h"
#include "engine/EngineError.h"
#include "engine/FileTable.h"
#include "engine/PreviewRename.h"
#include "engine/Rescan.h"
#include "platform/CurrentFolder.h"
#include "platform/ErrorText.h"
#include "platform/Output.h"

namespace velmora {
namespace {

bool WriteAll(std::FILE* stream, const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
         std::fflush(stream) == 0;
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

// The folder choice, the preview and, when asked, applying or its prediction, as the window
// runs them; the listing goes to `output` while the table shows it. A failure that no
// operation catches abandons the job, like a command ending in the error box. Returns the
// exit status.
int RunRenameJob(FileTable& table, const CliOptions& options, CliReporter& reporter, int output) {
  bool renameRefused = false;
  int writeError = 0;
  try {
    Rescan(table, reporter);
    PreviewRename(table, options.rules, reporter);
    if (options.apply) {
      // The rescan empties the marks and the slots: they are read while they stand.
      const ApplyReport report = RenameListedRows(table, reporter);
      renameRefused = report.AnyRenameRefused();
      writeError = WriteListing(output, table, true);
      for (const RowRename& row : report.rows) {
        if (!row.result.renamed) {
          reporter.note(RowReason(table, row.row, RefusalReason(row.result)));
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
  if (writeError != 0) {
    WriteAll(stderr, "velmora-cli: cannot write the listing: " +
                         platform::SystemErrorText(writeError) + "\n");
    return kExitFailure;
  }
  if (renameRefused || reporter.warningShown() || reporter.errorShown()) return kExitFailure;
  return kExitSuccess;
}

}  // namespace
}  // namespace velmora
int main(int argc, char** argv) {
  using namespace velmora;
  const auto parsed = ParseCliOptions(argc, argv);
  if (const auto* early = std::get_if<CliEarlyExit>(&parsed)) {
    WriteAll(stdout, early->standardOutput);
    WriteAll(stderr, early->standardError);
    return early->exitStatus;
  }
  const CliOptions& options = std::get<CliOptions>(parsed);

  if (const int error = platform::EnterFolder(options.folder)) {
    const std::string message = "velmora-cli: cannot enter the folder '" + options.folder +
                                "': " + platform::SystemErrorText(error) + "\n" + ShortUsage();
    WriteAll(stderr, message);
    return kExitBadUsage;
  }

  CliReporter reporter(stderr);
  // exit() below runs no destructor of main's locals: the table's 40000 blocks are left to
  // the end of the process rather than freed one by one just before it.
  FileTable table;
  std::exit(RunRenameJob(table, options, reporter, platform::kStandardOutput));
}
