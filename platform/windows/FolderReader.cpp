#include "platform/FolderReader.h"

#include <windows.h>

#include <string>

#include "platform/windows/WideText.h"

namespace velmora::platform {
namespace {

// The volume label attribute of the FAT file systems, which the system headers no longer name.
constexpr DWORD kVolumeLabel = 0x8;
constexpr DWORD kNeverListed =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | kVolumeLabel | FILE_ATTRIBUTE_DIRECTORY;

}  // namespace

struct FolderReader::Search {
  // The folder with its separator, to which a name is appended for a look at the file.
  std::wstring folder;
  HANDLE handle = INVALID_HANDLE_VALUE;
  WIN32_FIND_DATAW entry{};
  // The first entry comes with the handle.
  bool entryPending = false;
};

FolderReader::FolderReader(const Folder& folder) : search_(std::make_unique<Search>()) {
  search_->folder = folder.path();
  if (search_->folder.empty()) return;
  if (search_->folder.back() != L'\\') search_->folder += L'\\';
  const std::wstring pattern = windows::LongPath(search_->folder + L"*");
  search_->handle = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &search_->entry,
                                     FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
  search_->entryPending = search_->handle != INVALID_HANDLE_VALUE;
}

FolderReader::~FolderReader() {
  if (search_->handle != INVALID_HANDLE_VALUE) FindClose(search_->handle);
}

bool FolderReader::Next() {
  if (search_->handle == INVALID_HANDLE_VALUE) return false;
  if (!search_->entryPending && !FindNextFileW(search_->handle, &search_->entry)) return false;
  search_->entryPending = false;
  const std::wstring_view wide(search_->entry.cFileName);
  pathName_ = windows::PathUtf8(wide);
  name_ = windows::ShownUtf8(wide);
  return true;
}

bool FolderReader::MayBeFile() const {
  return !name_.empty() && (search_->entry.dwFileAttributes & kNeverListed) == 0;
}

EntryKind FolderReader::kind() const {
  const DWORD attributes = search_->entry.dwFileAttributes;
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return EntryKind::kLink;
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return EntryKind::kFolder;
  if ((attributes & FILE_ATTRIBUTE_DEVICE) != 0) return EntryKind::kOther;
  return EntryKind::kFile;
}

// Anything but a folder is a file, unless it is a link: then the file it leads to tells.
bool FolderReader::IsRegularFile() const {
  const DWORD attributes = search_->entry.dwFileAttributes;
  if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0) return false;
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return true;
  const std::wstring path = windows::LongPath(search_->folder + search_->entry.cFileName);
  const HANDLE file = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION information{};
  const bool regular = GetFileInformationByHandle(file, &information) &&
                       (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
  CloseHandle(file);
  return regular;
}

}  // namespace velmora::platform
