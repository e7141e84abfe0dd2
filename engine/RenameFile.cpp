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
// one gives the same guarantee: link() never replaces an existing name.
int LinkThenUnlink(const std::string& from, const std::string& to) {
  if (link(from.c_str(), to.c_str()) != 0) return errno;
  if (unlink(from.c_str()) != 0) {
    const int error = errno;
    unlink(to.c_str());
    return error;
  }
  return 0;
}

// One rename that refuses to replace an existing name; returns 0 or the errno.
int MoveNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  const int error = errno;
  if (error != EINVAL && error != ENOSYS) return error;
  return LinkThenUnlink(from, to);
}

bool SameFile(const std::string& first, const std::string& second) {
  struct stat firstStatus {};
  struct stat secondStatus {};
  return lstat(first.c_str(), &firstStatus) == 0 && lstat(second.c_str(), &secondStatus) == 0 &&
         firstStatus.st_dev == secondStatus.st_dev && firstStatus.st_ino == secondStatus.st_ino;
}

std::string FolderOf(const std::string& path) {
  const std::string::size_type separator = path.rfind('/');
  return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

// The target is the source file itself under another spelling, so a direct rename reports
// that the target exists. Two steps through a unique name in the same folder get there; if
// the second step fails the file takes its old name back.
RenameResult RenameInPlace(const std::string& from, const std::string& to) {
  const std::string temporaryStem =
      FolderOf(from) + ".velmora-rename-" + std::to_string(getpid()) + "-";
  std::string temporary;
  int error = EEXIST;
  for (int attempt = 0; attempt < kTemporaryNameAttempts && error == EEXIST; ++attempt) {
    temporary = temporaryStem + std::to_string(attempt);
    error = MoveNoReplace(from, temporary);
  }
  if (error != 0) return {false, error};
  error = MoveNoReplace(temporary, to);
  if (error != 0) {
    MoveNoReplace(temporary, from);
    return {false, error};
  }
  return {true, 0};
}

}  // namespace

RenameResult RenameNoReplace(const std::string& from, const std::string& to) {
  if (from == to) {
    struct stat status {};
    if (lstat(from.c_str(), &status) != 0) return {false, errno};
    return {true, 0};
  }
  const int error = MoveNoReplace(from, to);
  if (error == 0) return {true, 0};
  if (error == EEXIST && SameFile(from, to)) return RenameInPlace(from, to);
  return {false, error};
}

}  // namespace velmora
