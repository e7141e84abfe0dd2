#include "platform/RenameNoReplace.h"

#include <windows.h>

#include <string>
#include <utility>

#include "platform/TemporaryName.h"
#include "platform/windows/EntryIdentity.h"
#include "platform/windows/WideText.h"

namespace velmora::platform {
namespace {

// Tries this many temporary names before giving up on a rename in place.
constexpr int kTemporaryNameAttempts = 100;
// The longest name, in UTF-16 units, that a folder takes.
constexpr std::wstring::size_type kLongestName = 255;

RenameResult Succeeded() { return {true, 0, {}}; }
RenameResult Failed(DWORD error) { return {false, static_cast<int>(error), {}}; }

bool IsRefusal(DWORD error) { return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS; }

std::wstring::size_type NameStart(const std::wstring& path) {
  const std::wstring::size_type separator = path.find_last_of(L"\\/");
  return separator == std::wstring::npos ? 0 : separator + 1;
}

std::wstring TemporaryPath(const std::wstring& from, int attempt) {
  return platform::TemporaryPath(from, NameStart(from), GetCurrentProcessId(), attempt,
                                 kLongestName,
                                 [](wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; });
}

// One move that refuses to replace an existing name: 0 or the system error code.
DWORD Move(const std::wstring& from, const std::wstring& to) {
  if (MoveFileExW(windows::LongPath(from).c_str(), windows::LongPath(to).c_str(), 0)) return 0;
  return GetLastError();
}

bool SameFile(const std::wstring& first, const std::wstring& second) {
  const auto firstEntry =
      windows::InformationAt(windows::LongPath(first), FILE_FLAG_OPEN_REPARSE_POINT);
  const auto secondEntry =
      windows::InformationAt(windows::LongPath(second), FILE_FLAG_OPEN_REPARSE_POINT);
  return firstEntry && secondEntry && firstEntry->identity == secondEntry->identity;
}

// Whether the last names of the two paths differ in letter case alone, as the file system
// compares them.
bool SameNameIgnoringCase(const std::wstring& first, const std::wstring& second) {
  const std::wstring::size_type firstStart = NameStart(first);
  const std::wstring::size_type secondStart = NameStart(second);
  return CompareStringOrdinal(first.c_str() + firstStart,
                              static_cast<int>(first.size() - firstStart),
                              second.c_str() + secondStart,
                              static_cast<int>(second.size() - secondStart), TRUE) == CSTR_EQUAL;
}

// The target is the source file itself in another letter case, the same name to the usual
// case-insensitive file systems. A one-step rename to it is not reliable everywhere
// (it may report success and keep the old case), so the file moves in two steps through a
// unique name in the same folder; if the second step fails the file takes its old name back.
// Should that fail too, the second step's error is the one reported, and the result says
// where the file is.
RenameResult RenameInPlace(const std::wstring& from, const std::wstring& to) {
  std::wstring temporary;
  DWORD error = ERROR_ALREADY_EXISTS;
  for (int attempt = 0; attempt < kTemporaryNameAttempts && IsRefusal(error); ++attempt) {
    temporary = TemporaryPath(from, attempt);
    error = Move(from, temporary);
  }
  if (error != 0) return Failed(error);
  const DWORD second = Move(temporary, to);
  if (second == 0) return Succeeded();
  if (Move(temporary, from) != 0)
    return {false, static_cast<int>(second), windows::PathUtf8(temporary)};
  return Failed(second);
}

}  // namespace

// Paths are taken as the UTF-8 form of their units (see WideText.h), and a path past MAX_PATH
// gets the "\\?\" prefix. MoveFileExW without MOVEFILE_REPLACE_EXISTING never replaces a file.
RenameResult RenameNoReplace(const std::string& from, const std::string& to) {
  if (from.find('\0') != std::string::npos || to.find('\0') != std::string::npos) {
    return Failed(ERROR_INVALID_NAME);
  }
  const std::wstring wideFrom = windows::WideFromUtf8(from);
  if (from == to) {
    if (GetFileAttributesW(windows::LongPath(wideFrom).c_str()) == INVALID_FILE_ATTRIBUTES) {
      return Failed(GetLastError());
    }
    return Succeeded();
  }
  const std::wstring wideTo = windows::WideFromUtf8(to);
  // Only a target of the same name in another letter case can be the file itself; it is
  // looked at before the move, which may report success and change nothing.
  if (SameNameIgnoringCase(wideFrom, wideTo) &&
      GetFileAttributesW(windows::LongPath(wideTo).c_str()) != INVALID_FILE_ATTRIBUTES &&
      SameFile(wideFrom, wideTo)) {
    return RenameInPlace(wideFrom, wideTo);
  }
  // The move itself refuses an existing target, with no look ahead of it: under Wine a look
  // for a name that is not there reads the whole folder, as the move does once more.
  const DWORD error = Move(wideFrom, wideTo);
  if (error != 0) return Failed(error);
  // Onto another link to the same file, Windows refuses the move; Wine reports success and
  // leaves both names. Only a file with more than one name can be in that case.
  const auto moved =
      windows::InformationAt(windows::LongPath(wideTo), FILE_FLAG_OPEN_REPARSE_POINT);
  if (moved && moved->links > 1 && SameFile(wideFrom, wideTo)) return Failed(ERROR_ALREADY_EXISTS);
  return Succeeded();
}

// Every rename goes by full paths; the folder is not kept open.
FolderRenamer::FolderRenamer(std::string folderPrefix)
    : folderPrefix_(std::move(folderPrefix)), folder_(-1) {}

FolderRenamer::~FolderRenamer() = default;

RenameResult FolderRenamer::Rename(std::string_view sourcePath, std::string_view newName) {
  sourceName_.assign(sourcePath);
  target_.assign(folderPrefix_).append(newName);
  return RenameNoReplace(sourceName_, target_);
}

}  // namespace velmora::platform
