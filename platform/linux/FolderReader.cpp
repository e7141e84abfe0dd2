#include "platform/FolderReader.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace velmora::platform {

static_assert(alignof(dirent64) <= 8);

FolderReader::FolderReader() : folder_(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

FolderReader::~FolderReader() {
  if (folder_ >= 0) close(folder_);
}

bool FolderReader::Next() {
  if (next_ >= end_) {
    if (folder_ < 0) return false;
    const ssize_t got = getdents64(folder_, buffer_.data(), buffer_.size());
    if (got <= 0) return false;
    next_ = 0;
    end_ = static_cast<std::size_t>(got);
  }
  const char* record = buffer_.data() + next_;
  unsigned short length = 0;
  std::memcpy(&length, record + offsetof(dirent64, d_reclen), sizeof length);
  std::memcpy(&type_, record + offsetof(dirent64, d_type), sizeof type_);
  std::memcpy(&node_, record + offsetof(dirent64, d_ino), sizeof node_);
  name_ = record + offsetof(dirent64, d_name);
  next_ += length;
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
