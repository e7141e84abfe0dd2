#include "platform/FileSystemQueries.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>

namespace velmora::platform {
namespace {

// File systems whose names are compared without letter case: FAT, exFAT, NTFS and the SMB
// network shares.
constexpr unsigned long kCaseBlindFileSystems[] = {0x4d44, 0x2011BAB0, 0x5346544e, 0xFF534D42,
                                                   0xFE534D42};

EntryKind KindOf(mode_t mode) {
  if (S_ISREG(mode)) return EntryKind::kFile;
  if (S_ISDIR(mode)) return EntryKind::kFolder;
  if (S_ISLNK(mode)) return EntryKind::kLink;
  return EntryKind::kOther;
}

}  // namespace

std::optional<EntryKind> EntryKindAt(const std::string& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) return std::nullopt;
  return KindOf(status.st_mode);
}

std::optional<FileIdentity> FolderAt(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                      static_cast<std::uint64_t>(status.st_ino)};
}

bool FolderMayBeWritten(const std::string& path) {
  if (faccessat(AT_FDCWD, path.c_str(), W_OK | X_OK, AT_EACCESS) == 0) return true;
  return errno != EACCES && errno != EROFS && errno != EPERM;
}

bool CurrentFolderIgnoresCase() {
  struct statfs system {};
  if (statfs(".", &system) == 0) {
    for (unsigned long type : kCaseBlindFileSystems) {
      if (static_cast<unsigned long>(system.f_type) == type) return true;
    }
  }
  // ext4 and others can ignore case folder by folder.
  const int folder = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return false;
  int flags = 0;
  const bool folded = ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_CASEFOLD_FL) != 0;
  close(folder);
  return folded;
}

}  // namespace velmora::platform
