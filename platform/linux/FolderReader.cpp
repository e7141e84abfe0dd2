#include "platform/FolderReader.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::platform {
namespace {

// The folder's entries as a stream, reached through its descriptor; null when the folder
// cannot be read.
DIR* OpenStream(const Folder& folder) {
  const int reading = openat(folder.descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (reading < 0) return nullptr;
  DIR* const stream = fdopendir(reading);
  if (stream == nullptr) close(reading);
  return stream;
}

}  // namespace

FolderReader::FolderReader(const Folder& folder)
    : stream_(OpenStream(folder)), folder_(stream_ == nullptr ? -1 : dirfd(stream_)) {}

FolderReader::~FolderReader() {
  if (stream_ != nullptr) closedir(stream_);
}

bool FolderReader::Next() {
  if (stream_ == nullptr) return false;
  const dirent* entry = readdir(stream_);
  if (entry == nullptr) return false;
  type_ = entry->d_type;
  node_ = entry->d_ino;
  name_ = entry->d_name;
  return true;
}

// On Linux a name beginning with "." is hidden.
bool FolderReader::MayBeFile() const {
  if (name_.empty() || name_.front() == '.') return false;
  return type_ == DT_REG || type_ == DT_LNK || type_ == DT_UNKNOWN;
}

EntryKind FolderReader::kind() const {
  switch (type_) {
    case DT_REG:
      return EntryKind::kFile;
    case DT_DIR:
      return EntryKind::kFolder;
    case DT_LNK:
      return EntryKind::kLink;
    case DT_UNKNOWN:
      break;
    default:
      return EntryKind::kOther;
  }
  struct stat status {};
  if (fstatat(folder_, name_.data(), &status, AT_SYMLINK_NOFOLLOW) != 0) return EntryKind::kOther;
  if (S_ISREG(status.st_mode)) return EntryKind::kFile;
  if (S_ISDIR(status.st_mode)) return EntryKind::kFolder;
  if (S_ISLNK(status.st_mode)) return EntryKind::kLink;
  return EntryKind::kOther;
}

bool FolderReader::IsRegularFile() const {
  if (type_ == DT_REG) return true;
  struct stat status {};
  // The name stands NUL-terminated in the record it was read from.
  return fstatat(folder_, name_.data(), &status, 0) == 0 && S_ISREG(status.st_mode);
}

}  // namespace velmora::platform
