#include "app/CliJournal.h"

#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "app/CliListing.h"
#include "engine/Undo.h"
#include "platform/ErrorText.h"
#include "platform/FileAccess.h"
#include "platform/Output.h"

namespace velmora {
namespace {

constexpr std::string_view kFormatLine = "velmora journal 1";
constexpr std::string_view kFolderField = "folder\t";
constexpr std::string_view kClosingLine = "end";
// No line of a journal is longer: a name holds at most 255 bytes, a path some thousands,
// and escaping takes at most four bytes for one.
constexpr std::size_t kLongestLine = 1 << 20;
constexpr std::size_t kReadChunk = 64 * 1024;

// The name a field of a journal line holds; none, with the problem told, when it holds none.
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

std::optional<std::uint64_t> NumberOf(std::string_view text) {
  std::uint64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
  return number;
}

std::optional<platform::FileIdentity> IdentityOf(std::string_view field) {
  const std::string_view::size_type colon = field.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::optional<std::uint64_t> device = NumberOf(field.substr(0, colon));
  const std::optional<std::uint64_t> node = NumberOf(field.substr(colon + 1));
  if (!device || !node) return std::nullopt;
  return platform::FileIdentity{*device, *node};
}

// Checks the lines of a journal one at a time, as they are read.
class LineCheck {
 public:
  // The problem of the line `number` (from 1), whose line feed is at `end`; none when it is
  // right.
  std::optional<std::string> Take(std::uint64_t number, std::string_view line, std::uint64_t end) {
    if (number == 1) {
      if (line != kFormatLine) return "not a journal of velmora-cli";
      return std::nullopt;
    }
    if (number == 2) {
      std::optional<std::string> folder;
      if (line.starts_with(kFolderField)) folder = UnescapedField(line.substr(kFolderField.size()));
      if (!folder || folder->empty()) return "no folder line";
      summary_.folderPrefix = std::move(*folder);
      summary_.firstRename = summary_.renamesEnd = end + 1;
      return std::nullopt;
    }
    if (closed_) return "a line after the closing line";
    if (line == kClosingLine) {
      closed_ = true;
      return std::nullopt;
    }
    auto rename = ParseJournalLine(line);
    if (auto* problem = std::get_if<std::string>(&rename)) return std::move(*problem);
    // Rename lines follow one another from the folder line to the closing line.
    summary_.renamesEnd = end + 1;
    return std::nullopt;
  }

  std::variant<JournalSummary, JournalError> Finish(std::uint64_t lines, bool partialLine) {
    if (lines == 0) return JournalError{1, "not a journal of velmora-cli"};
    if (lines == 1) return JournalError{2, "no folder line"};
    summary_.cut = !closed_ || partialLine;
    return summary_;
  }

 private:
  JournalSummary summary_;
  bool closed_ = false;
};

}  // namespace

JournalFile::JournalFile(const std::string& path, const std::string& folderPrefix) {
  error_ = platform::CreateNewFile(path, descriptor_);
  if (error_ == 0) {
    Write(std::string(kFormatLine) + "\n" + std::string(kFolderField) + EscapedField(folderPrefix) +
          "\n");
  }
}

JournalFile::~JournalFile() {
  if (descriptor_ >= 0) platform::CloseFile(descriptor_);
}

int JournalFile::Write(std::string_view text) {
  if (error_ == 0) error_ = platform::WriteAll(descriptor_, text);
  return error_;
}

// The lines reach the file in one write, before the renames: a process killed after it
// leaves them in the file.
int JournalFile::Ahead(std::span<const RenameAhead> renames) {
  lines_.clear();
  for (const RenameAhead& rename : renames) AppendJournalLine(lines_, rename);
  return Write(lines_);
}

int JournalFile::Close() {
  if (descriptor_ < 0) return error_;
  Write(std::string(kClosingLine) + "\n");
  const int closed = platform::CloseFile(descriptor_);
  descriptor_ = -1;
  if (error_ == 0) error_ = closed;
  return error_;
}

void AppendJournalLine(std::string& out, const RenameAhead& rename) {
  AppendEscapedField(out, rename.oldName);
  out += '\t';
  AppendEscapedField(out, rename.newName);
  out += '\t';
  char number[24];
  out.append(number, std::to_chars(number, number + sizeof number, rename.file.device).ptr);
  out += ':';
  out.append(number, std::to_chars(number, number + sizeof number, rename.file.node).ptr);
  out += '\n';
}

std::variant<LoggedRename, std::string> ParseJournalLine(std::string_view line) {
  const std::string_view::size_type first = line.find('\t');
  const std::string_view::size_type second =
      first == std::string_view::npos ? first : line.find('\t', first + 1);
  if (second == std::string_view::npos) {
    return "not three fields: the old name, the new name and the file";
  }
  if (line.find('\t', second + 1) != std::string_view::npos) return "more than three fields";
  std::string problem;
  std::optional<std::string> oldName = NameOf(line.substr(0, first), "old", problem);
  if (!oldName) return problem;
  if (!IsPlainName(*oldName)) return "the old name is not a name of the folder";
  std::optional<std::string> newName =
      NameOf(line.substr(first + 1, second - first - 1), "new", problem);
  if (!newName) return problem;
  const std::optional<platform::FileIdentity> file = IdentityOf(line.substr(second + 1));
  if (!file) return "the file is not told as device:node";
  return LoggedRename{std::move(*oldName), std::move(*newName), *file};
}

std::variant<JournalSummary, JournalError> ReadJournal(int descriptor, std::uint64_t size) {
  LineCheck check;
  std::vector<char> buffer(kReadChunk);
  std::string line;
  std::uint64_t number = 0;
  std::uint64_t offset = 0;
  while (offset < size) {
    std::size_t got = 0;
    if (const int error = platform::ReadAt(descriptor, offset, buffer, got)) {
      return JournalError{number + 1, "cannot be read: " + platform::SystemErrorText(error)};
    }
    if (got == 0) break;
    std::string_view chunk(buffer.data(), got);
    std::uint64_t at = offset;
    while (!chunk.empty()) {
      const std::string_view::size_type feed = chunk.find('\n');
      const std::string_view piece = chunk.substr(0, feed);
      if (line.size() + piece.size() > kLongestLine) {
        return JournalError{number + 1, "longer than " + std::to_string(kLongestLine) + " bytes"};
      }
      line += piece;
      if (feed == std::string_view::npos) break;
      ++number;
      if (auto problem = check.Take(number, line, at + feed)) {
        return JournalError{number, std::move(*problem)};
      }
      line.clear();
      at += feed + 1;
      chunk.remove_prefix(feed + 1);
    }
    offset += got;
  }
  return check.Finish(number, !line.empty());
}

bool BackwardLines::Previous(std::string& line, int& error) {
  error = 0;
  if (end_ <= start_) return false;
  if (pending_.empty()) pendingStart_ = end_;
  // pending_ holds the bytes from pendingStart_ to end_, which is just after a line feed.
  while (true) {
    if (!pending_.empty()) {
      const std::size_t lastFeed = pending_.size() - 1;
      const std::size_t feed =
          lastFeed == 0 ? std::string::npos : pending_.rfind('\n', lastFeed - 1);
      if (feed != std::string::npos || pendingStart_ == start_ || pending_.size() > kLongestLine) {
        const std::size_t from = feed == std::string::npos ? 0 : feed + 1;
        line.assign(pending_, from, lastFeed - from);
        pending_.resize(from);
        end_ = pendingStart_ + from;
        return true;
      }
    }
    const std::uint64_t from =
        pendingStart_ - std::min<std::uint64_t>(pendingStart_ - start_, kReadChunk);
    std::string chunk(static_cast<std::size_t>(pendingStart_ - from), '\0');
    std::size_t got = 0;
    if ((error = platform::ReadAt(descriptor_, from, {chunk.data(), chunk.size()}, got)) != 0) {
      return false;
    }
    if (got < chunk.size()) {
      error = kShortened;
      return false;
    }
    pending_.insert(0, chunk);
    pendingStart_ = from;
  }
}

}  // namespace velmora
