#include "platform/Folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <string_view>

#include "platform/CurrentFolder.h"
#include "platform/linux/FolderDescriptor.h"

namespace velmora::platform {
namespace {

// File systems whose names are compared without letter case: FAT, exFAT, NTFS and the SMB
// network shares.
constexpr unsigned long kCaseBlindFileSystems[] = {0x4d44, 0x2011BAB0, 0x5346544e, 0xFF534D42,
                                                   0xFE534D42};

bool SameEntry(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

int OpenByPath(const std::string& path) {
  if (path.find('\0') != std::string::npos) {
    errno = EINVAL;
    return -1;
  }
  return OpenFolder(path);
}

// The path the kernel keeps for the descriptor, when it still leads to the folder itself: a
// removed folder's has " (deleted)" added, and one longer than PATH_MAX is not given.
std::optional<std::string> KeptPath(int folder, const struct stat& self) {
  // A buffer on the stack serves every usual path and spares the scan a heap request.
  std::array<char, PATH_MAX> buffer;
  const std::string link = "/proc/self/fd/" + std::to_string(folder);
  const ssize_t length = readlink(link.c_str(), buffer.data(), buffer.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size() || buffer[0] != '/') {
    return std::nullopt;
  }
  std::string path(buffer.data(), static_cast<std::size_t>(length));
  struct stat there {};
  if (stat(path.c_str(), &there) != 0 || !SameEntry(there, self)) return std::nullopt;
  return path;
}

// The name under which the open folder `parent` lists `child`; none when it lists it under
// no name.
std::optional<std::string> NameIn(int parent, const struct stat& parentStatus,
                                  const struct stat& child) {
  const int reading = openat(parent, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (reading < 0) return std::nullopt;
  DIR* const stream = fdopendir(reading);
  if (stream == nullptr) {
    close(reading);
    return std::nullopt;
  }
  std::optional<std::string> name;
  while (const dirent* entry = readdir(stream)) {
    const std::string_view entryName = entry->d_name;
    if (entryName == "." || entryName == "..") continue;
    // A folder mounted on another file system is listed with the node of what it covers.
    if (entry->d_ino != child.st_ino && parentStatus.st_dev == child.st_dev) continue;
    struct stat status {};
    if (fstatat(parent, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        SameEntry(status, child)) {
      name = entryName;
      break;
    }
  }
  closedir(stream);
  return name;
}

// The path found as getcwd finds one the kernel cannot give: each folder looked up by name
// in its parent, up to the root. None when a folder on the way is in no parent (removed).
std::optional<std::string> WalkedPath(int folder, const struct stat& self) {
  std::string path;
  int current = -1;
  struct stat status = self;
  for (;;) {
    const int parent =
        openat(current < 0 ? folder : current, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (current >= 0) close(current);
    if (parent < 0) return std::nullopt;
    struct stat parentStatus {};
    if (fstat(parent, &parentStatus) != 0) {
      close(parent);
      return std::nullopt;
    }
    if (SameEntry(parentStatus, status)) {
      close(parent);
      break;
    }
    const std::optional<std::string> name = NameIn(parent, parentStatus, status);
    if (!name) {
      close(parent);
      return std::nullopt;
    }
    path.insert(0, kPathSeparator + *name);
    current = parent;
    status = parentStatus;
  }
  if (path.empty()) path = kPathSeparator;
  return path;
}

}  // namespace

Folder::Folder(const std::string& path) : descriptor_(OpenByPath(path)) {
  if (descriptor_ < 0) error_ = errno;
}

Folder::~Folder() {
  if (descriptor_ >= 0) close(descriptor_);
}

std::optional<std::string> Folder::Prefix() const {
  struct stat self {};
  if (descriptor_ < 0 || fstat(descriptor_, &self) != 0) return std::nullopt;
  std::optional<std::string> path = KeptPath(descriptor_, self);
  if (!path) path = WalkedPath(descriptor_, self);
  if (path) *path += kPathSeparator;
  return path;
}

bool Folder::IgnoresCase() const {
  struct statfs system {};
  if (fstatfs(descriptor_, &system) == 0) {
    for (unsigned long type : kCaseBlindFileSystems) {
      if (static_cast<unsigned long>(system.f_type) == type) return true;
    }
  }
  // ext4 and others can ignore case folder by folder.
  const int folder = openat(descriptor_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return false;
  int flags = 0;
  const bool folded = ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_CASEFOLD_FL) != 0;
  close(folder);
  return folded;
}

}  // namespace velmora::platform
