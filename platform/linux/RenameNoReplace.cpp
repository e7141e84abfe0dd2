#include "platform/RenameNoReplace.h"

#include "platform/TemporaryName.h"
#include "platform/linux/FolderDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <string>
#include <utility>

namespace velmora::platform {
namespace {

// Tries this many temporary names before giving up on a rename in place.
constexpr int kTemporaryNameAttempts = 100;
// The longest name, in bytes, that a folder takes.
constexpr std::string::size_type kLongestName = NAME_MAX;

RenameResult Succeeded() { return {true, 0, {}}; }
RenameResult Failed(int error) { return {false, error, {}}; }

std::string TemporaryPath(const std::string& from, int attempt) {
  const std::string::size_type separator = from.rfind('/');
  return platform::TemporaryPath(
      from, separator == std::string::npos ? 0 : separator + 1,
      static_cast<unsigned long>(getpid()), attempt, kLongestName,
      [](char unit) { return (static_cast<unsigned char>(unit) & 0xC0) == 0x80; });
}

// The outcome of one move: 0 or the errno, and the name the file is left under when it could
// neither reach its target nor get its old name back.
struct Move {
  int error = 0;
  std::string stranded;
};

bool Exists(int folder, const std::string& name) {
  struct stat status {};
  return fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

// Where the file system lacks the no-replace flag, the file first moves to a fresh name of
// our own in the same folder, then takes the target as a second link, which never replaces
// an existing name, and last loses our own name. No name that another program may create
// meanwhile (a tag editor saves by renaming over the original) is ever unlinked. When the
// target is taken, the file gets its old name back the same way; when that name has been
// taken too, the file stays under ours, which the result names. On a file system without
// links the old name is given back by a plain rename, once no file stands there.
// The file's own name lives in the folder `from` is in, and the target may lie in another.
Move MoveThroughOwnName(int fromFolder, const std::string& from, int toFolder,
                        const std::string& to) {
  if (Exists(toFolder, to)) return {EEXIST, {}};
  std::string own;
  for (int attempt = kTemporaryNameAttempts; own.empty() || Exists(fromFolder, own); ++attempt) {
    if (attempt == 2 * kTemporaryNameAttempts) return {EEXIST, {}};
    own = TemporaryPath(from, attempt);
  }
  if (renameat(fromFolder, from.c_str(), fromFolder, own.c_str()) != 0) return {errno, {}};
  if (linkat(fromFolder, own.c_str(), toFolder, to.c_str(), 0) == 0) {
    unlinkat(fromFolder, own.c_str(), 0);
    return {};
  }
  const int error = errno;
  if (linkat(fromFolder, own.c_str(), fromFolder, from.c_str(), 0) == 0) {
    unlinkat(fromFolder, own.c_str(), 0);
    return {error, {}};
  }
  if (errno != EEXIST && !Exists(fromFolder, from) &&
      renameat(fromFolder, own.c_str(), fromFolder, from.c_str()) == 0) {
    return {error, {}};
  }
  return {error, own};
}

// What follows a no-replace rename that failed with `error`: where the file system lacks
// the flag, the move through our own name.
Move MoveAfterRefusal(int folder, const std::string& from, const std::string& to, int error) {
  if (error != EINVAL && error != ENOSYS) return {error, {}};
  return MoveThroughOwnName(folder, from, folder, to);
}

// One rename that refuses to replace an existing name.
Move MoveNoReplace(int folder, const std::string& from, const std::string& to) {
  if (renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0) return {};
  return MoveAfterRefusal(folder, from, to, errno);
}

bool SameFile(int folder, const std::string& first, const std::string& second) {
  struct stat firstStatus {};
  struct stat secondStatus {};
  return fstatat(folder, first.c_str(), &firstStatus, AT_SYMLINK_NOFOLLOW) == 0 &&
         fstatat(folder, second.c_str(), &secondStatus, AT_SYMLINK_NOFOLLOW) == 0 &&
         firstStatus.st_dev == secondStatus.st_dev && firstStatus.st_ino == secondStatus.st_ino;
}

// The target is the source file itself under another spelling, so a direct rename reports
// that the target exists. Two steps through a unique name in the same folder get there; if
// the second step fails the file takes its old name back. Should that fail too, the second
// step's error is the one reported, and the result says where the file is.
RenameResult RenameInPlace(int folder, const std::string& from, const std::string& to) {
  std::string temporary;
  Move move{EEXIST, {}};
  for (int attempt = 0; attempt < kTemporaryNameAttempts && move.error == EEXIST; ++attempt) {
    temporary = TemporaryPath(from, attempt);
    move = MoveNoReplace(folder, from, temporary);
  }
  if (move.error != 0) return {false, move.error, std::move(move.stranded)};
  const Move second = MoveNoReplace(folder, temporary, to);
  if (second.error == 0) return Succeeded();
  if (!second.stranded.empty()) return {false, second.error, second.stranded};
  Move back = MoveNoReplace(folder, temporary, from);
  if (back.error != 0) {
    return {false, second.error, back.stranded.empty() ? temporary : std::move(back.stranded)};
  }
  return Failed(second.error);
}

// The result of the move of `from` to `to`: a target that is the file itself under another
// spelling is reached by a rename in place.
RenameResult ResultOf(int folder, const std::string& from, const std::string& to, Move move) {
  if (move.error == 0) return Succeeded();
  if (move.error == EEXIST && SameFile(folder, from, to)) return RenameInPlace(folder, from, to);
  return {false, move.error, std::move(move.stranded)};
}

}  // namespace

RenameResult RenameRelative(int folder, const std::string& from, const std::string& to) {
  // The system calls read a path only up to its first NUL, which would name another file.
  if (from.find('\0') != std::string::npos || to.find('\0') != std::string::npos) {
    return Failed(EINVAL);
  }
  if (from == to) {
    struct stat status {};
    if (fstatat(folder, from.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return Failed(errno);
    return Succeeded();
  }
  return ResultOf(folder, from, to, MoveNoReplace(folder, from, to));
}

int OpenFolder(const std::string& path) {
  constexpr int kFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
  const int folder = open(path.c_str(), kFlags);
  if (folder >= 0 || errno != ENAMETOOLONG || path.empty() || path.front() != '/') return folder;
  int current = open("/", kFlags);
  std::string::size_type start = 1;
  while (current >= 0 && start < path.size()) {
    std::string::size_type end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) {
      const int next = openat(current, path.substr(start, end - start).c_str(), kFlags);
      close(current);
      current = next;
    }
    start = end + 1;
  }
  return current;
}

RenameResult RenameNoReplace(const std::string& from, const std::string& to) {
  return RenameRelative(AT_FDCWD, from, to);
}

RenameResult MoveAcrossFolders(int fromFolder, const std::string& from, int toFolder,
                               const std::string& to) {
  if (from.find('\0') != std::string::npos || to.find('\0') != std::string::npos) {
    return Failed(EINVAL);
  }
  if (renameat2(fromFolder, from.c_str(), toFolder, to.c_str(), RENAME_NOREPLACE) == 0) {
    return Succeeded();
  }
  const int error = errno;
  if (error != EINVAL && error != ENOSYS) return Failed(error);
  Move move = MoveThroughOwnName(fromFolder, from, toFolder, to);
  if (move.error == 0) return Succeeded();
  return {false, move.error, std::move(move.stranded)};
}

// Renaming a bare name relative to the folder spares the kernel a walk of the folder's whole
// path for every file.
FolderRenamer::FolderRenamer(std::string folderPrefix)
    : folderPrefix_(std::move(folderPrefix)), folder_(OpenFolder(folderPrefix_)) {}

FolderRenamer::~FolderRenamer() {
  if (folder_ >= 0) close(folder_);
}

RenameResult FolderRenamer::Rename(std::string_view sourcePath, std::string_view newName) {
  if (folder_ >= 0 && IsBareNameInFolder(sourcePath)) {
    sourceName_.assign(sourcePath.substr(folderPrefix_.size()));
    // A new name starting with "/" still lies under the folder, as the prefix and the name
    // put together say.
    const std::string_view::size_type relative = newName.find_first_not_of('/');
    if (relative == std::string_view::npos) {
      target_.assign(1, '.');
    } else {
      target_.assign(newName.substr(relative));
    }
    RenameResult result = RenameRelative(folder_, sourceName_, target_);
    if (!result.strandedPath.empty()) result.strandedPath.insert(0, folderPrefix_);
    return result;
  }
  sourceName_.assign(sourcePath);
  target_.assign(folderPrefix_).append(newName);
  return RenameNoReplace(sourceName_, target_);
}

bool FolderRenamer::IsBareNameInFolder(std::string_view path) const {
  return path.size() > folderPrefix_.size() && path.starts_with(folderPrefix_) &&
         path.find('/', folderPrefix_.size()) == std::string_view::npos;
}

}  // namespace velmora::platform
