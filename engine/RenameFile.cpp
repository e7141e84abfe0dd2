#include "engine/RenameFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace velmora {
namespace {

// Tries this many temporary names before giving up on a rename in place.
constexpr int kTemporaryNameAttempts = 100;

// Where the file system lacks the no-replace flag, a new link followed by removing the old
// one gives the same guarantee: linkat() never replaces an existing name.
int LinkThenUnlink(int folder, const std::string& from, const std::string& to) {
  if (linkat(folder, from.c_str(), folder, to.c_str(), 0) != 0) return errno;
  if (unlinkat(folder, from.c_str(), 0) != 0) {
    const int error = errno;
    unlinkat(folder, to.c_str(), 0);
    return error;
  }
  return 0;
}

// One rename that refuses to replace an existing name; returns 0 or the errno.
int MoveNoReplace(int folder, const std::string& from, const std::string& to) {
  if (renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  const int error = errno;
  if (error != EINVAL && error != ENOSYS) return error;
  return LinkThenUnlink(folder, from, to);
}

bool SameFile(int folder, const std::string& first, const std::string& second) {
  struct stat firstStatus {};
  struct stat secondStatus {};
  return fstatat(folder, first.c_str(), &firstStatus, AT_SYMLINK_NOFOLLOW) == 0 &&
         fstatat(folder, second.c_str(), &secondStatus, AT_SYMLINK_NOFOLLOW) == 0 &&
         firstStatus.st_dev == secondStatus.st_dev && firstStatus.st_ino == secondStatus.st_ino;
}

std::string FolderOf(const std::string& path) {
  const std::string::size_type separator = path.rfind('/');
  return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

// The target is the source file itself under another spelling, so a direct rename reports
// that the target exists. Two steps through a unique name in the same folder get there; if
// the second step fails the file takes its old name back.
RenameResult RenameInPlace(int folder, const std::string& from, const std::string& to) {
  const std::string temporaryStem =
      FolderOf(from) + ".velmora-rename-" + std::to_string(getpid()) + "-";
  std::string temporary;
  int error = EEXIST;
  for (int attempt = 0; attempt < kTemporaryNameAttempts && error == EEXIST; ++attempt) {
    temporary = temporaryStem + std::to_string(attempt);
    error = MoveNoReplace(folder, from, temporary);
  }
  if (error != 0) return {false, error};
  error = MoveNoReplace(folder, temporary, to);
  if (error != 0) {
    MoveNoReplace(folder, temporary, from);
    return {false, error};
  }
  return {true, 0};
}

}  // namespace

RenameResult RenameNoReplace(const std::string& from, const std::string& to) {
  return RenameNoReplace(AT_FDCWD, from, to);
}

RenameResult RenameNoReplace(int folder, const std::string& from, const std::string& to) {
  if (from == to) {
    struct stat status {};
    if (fstatat(folder, from.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return {false, errno};
    return {true, 0};
  }
  const int error = MoveNoReplace(folder, from, to);
  if (error == 0) return {true, 0};
  if (error == EEXIST && SameFile(folder, from, to)) return RenameInPlace(folder, from, to);
  return {false, error};
}

}  // namespace velmora
