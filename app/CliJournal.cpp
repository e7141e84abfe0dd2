#include "app/CliJournal.h"

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "app/CliListing.h"

namespace velmora {
namespace {

std::string_view Relative(std::string_view path, std::string_view folderPrefix) {
  if (path.starts_with(folderPrefix)) path.remove_prefix(folderPrefix.size());
  return path;
}

// The name a field of a journal line holds; none, with the problem told, when it is none.
std::optional<std::string> NameOf(std::string_view field, const std::string& which,
                                  std::string& problem) {
  std::optional<std::string> name = UnescapedField(field);
  if (!name) {
    problem = "the " + which + " name is not escaped as the listing escapes it";
  } else if (name->empty()) {
    problem = "the " + which + " name is empty";
  } else if (name->find('\0') != std::string::npos) {
    problem = "the " + which + " name holds a NUL byte";
  } else {
    return name;
  }
  return std::nullopt;
}

// Closes `file`, keeping the first error code of the calls on it.
int Close(std::FILE* file, bool failed) {
  const int error = failed ? errno : 0;
  if (std::fclose(file) != 0 && error == 0) return errno;
  return error;
}

}  // namespace

std::string JournalText(const RenameJournal& journal) {
  std::string text;
  for (const JournalEntry& rename : journal.renames) {
    text += EscapedField(Relative(rename.before, journal.folderPrefix));
    text += '\t';
    text += EscapedField(Relative(rename.after, journal.folderPrefix));
    text += '\n';
  }
  return text;
}

std::variant<std::vector<JournalEntry>, JournalError> ParseJournal(std::string_view text) {
  std::vector<JournalEntry> renames;
  int number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
      return JournalError{number, "no tab between the old and the new name"};
    }
    if (line.find('\t', tab + 1) != std::string_view::npos) {
      return JournalError{number, "more than one tab"};
    }
    std::string problem;
    std::optional<std::string> before = NameOf(line.substr(0, tab), "old", problem);
    if (!before) return JournalError{number, problem};
    std::optional<std::string> after = NameOf(line.substr(tab + 1), "new", problem);
    if (!after) return JournalError{number, problem};
    renames.push_back({std::move(*before), std::move(*after)});
  }
  return renames;
}

int ReadWholeFile(const std::string& path, std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return errno;
  char buffer[64 * 1024];
  std::size_t read = 0;
  while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, read);
  return Close(file, std::ferror(file) != 0);
}

int WriteWholeFile(const std::string& path, std::string_view text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return errno;
  const bool failed =
      std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fflush(file) != 0;
  return Close(file, failed);
}

int CheckWritable(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (file == nullptr) return errno;
  return Close(file, false);
}

}  // namespace velmora
