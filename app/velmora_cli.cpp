// velmora-cli: runs the rename engine on one folder without a window. The listing goes to
// standard output, every status and box text to standard error.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <variant>

#include "app/CliListing.h"
#include "app/CliOptions.h"
#include "app/CliReporter.h"
#include "engine/Apply.h"
#include "engine/Clear.h"
#include "engine/FileTable.h"
#include "engine/PreviewRename.h"
#include "engine/Search.h"

namespace velmora {
namespace {

struct JobResult {
  int exitStatus = kExitSuccess;
  std::string listing;
};

// The folder choice, the preview and, when asked, applying, as the window runs them. A
// failure that no operation catches abandons the job, like a command ending in the error box.
JobResult RunRenameJob(const CliOptions& options, CliReporter& reporter) {
  JobResult result;
  FileTable table;
  bool renameRefused = false;
  try {
    Clear(table, reporter);
    table.clearPathList();
    Search(table, reporter);
    PreviewRename(table, options.rules, reporter);
    if (options.apply) {
      // Applying reads the folder again, which empties the marks: take them while they stand.
      Apply(table, reporter, [&](const FileTable& marked) {
        result.listing = FormatListing(marked, true);
        renameRefused = AnyRenameRefused(marked);
      });
    } else {
      result.listing = FormatListing(table, false);
    }
  } catch (const std::exception& error) {
    reporter.errorBox(error.what());
  }
  if (renameRefused || reporter.warningShown() || reporter.errorShown()) {
    result.exitStatus = kExitFailure;
  }
  return result;
}

bool WriteAll(std::FILE* stream, const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
         std::fflush(stream) == 0;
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

  if (chdir(options.folder.c_str()) != 0) {
    const std::string message = "velmora-cli: cannot enter the folder '" + options.folder +
                                "': " + std::strerror(errno) + "\n" + ShortUsage();
    WriteAll(stderr, message);
    return kExitBadUsage;
  }

  CliReporter reporter(stderr);
  const JobResult result = RunRenameJob(options, reporter);
  if (!WriteAll(stdout, result.listing)) {
    WriteAll(stderr,
             std::string("velmora-cli: cannot write the listing: ") + std::strerror(errno) + "\n");
    return kExitFailure;
  }
  return result.exitStatus;
}
