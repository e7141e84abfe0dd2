// Fuzz target for the journal reader of velmora-cli --undo.
//
// An input is a journal file's bytes. The reader checks it forwards; when it takes it, the
// backward walk over its renames must give back every line that the forward walk passed,
// each of which must parse and write back to the same line. Each field of a line that
// parses must also read back from its escaped form byte for byte.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "app/CliJournal.h"
#include "app/CliListing.h"
#include "tests/fuzz/FuzzSupport.h"

namespace velmora {
namespace {

using fuzz::Require;

void CheckRenames(int descriptor, const JournalSummary& journal) {
  BackwardLines lines(descriptor, journal.firstRename, journal.renamesEnd);
  std::string line;
  int error = 0;
  std::uint64_t bytes = 0;
  while (lines.Previous(line, error)) {
    bytes += line.size() + 1;
    auto rename = ParseJournalLine(line);
    Require(std::holds_alternative<LoggedRename>(rename), "a line taken forwards parses");
    const LoggedRename& parsed = std::get<LoggedRename>(rename);
    std::string written;
    AppendJournalLine(written, {parsed.oldName, parsed.newName, parsed.file});
    auto again = ParseJournalLine(std::string_view(written).substr(0, written.size() - 1));
    Require(std::holds_alternative<LoggedRename>(again), "a written line parses");
    const LoggedRename& reread = std::get<LoggedRename>(again);
    Require(reread.oldName == parsed.oldName && reread.newName == parsed.newName &&
                reread.file == parsed.file,
            "a written line reads back as it was");
  }
  Require(error == 0, "the journal reads backwards");
  Require(bytes == journal.renamesEnd - journal.firstRename, "the walks cover the same lines");
}

}  // namespace
}  // namespace velmora

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string escaped = EscapedField(bytes);
  const std::optional<std::string> unescaped = UnescapedField(escaped);
  Require(unescaped && *unescaped == bytes, "an escaped field reads back byte for byte");
  Require(escaped.find_first_of("\t\n\r\x1b\x7f") == std::string::npos,
          "an escaped field holds no control character");

  const int descriptor = memfd_create("journal", MFD_CLOEXEC);
  Require(descriptor >= 0, "a memory file is made");
  Require(write(descriptor, data, size) == static_cast<ssize_t>(size), "the input is written");
  auto read = ReadJournal(descriptor, size);
  if (const auto* journal = std::get_if<JournalSummary>(&read)) CheckRenames(descriptor, *journal);
  close(descriptor);
  return 0;
}
