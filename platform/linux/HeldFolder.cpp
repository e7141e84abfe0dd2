#include "platform/HeldFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "platform/linux/FolderDescriptor.h"

namespace velmora::platform {
namespace {

// The folder that holds the last name of a relative path, reached from the held folder one
// name at a time without following a link, and that last name, kept in `name` (whose storage
// is reused from call to call).
class ParentFolder {
 public:
  ParentFolder(int folder, std::string_view relativePath, std::string& name)
      : descriptor_(folder), held_(folder), name_(name) {
    if (relativePath.find('\0') != std::string_view::npos) {
      error_ = EINVAL;
      return;
    }
    std::string_view::size_type separator;
    while ((separator = relativePath.find('/')) != std::string_view::npos) {
      name_.assign(relativePath.substr(0, separator));
      relativePath.remove_prefix(separator + 1);
      if (name_.empty()) continue;
      const int next =
          openat(descriptor_, name_.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (next < 0) {
        error_ = errno;
        return;
      }
      Release();
      descriptor_ = next;
    }
    name_.assign(relativePath);
  }
  ~ParentFolder() { Release(); }
  ParentFolder(const ParentFolder&) = delete;
  ParentFolder& operator=(const ParentFolder&) = delete;

  int descriptor() const { return descriptor_; }
  bool isHeldFolder() const { return descriptor_ == held_; }
  const std::string& name() const { return name_; }
  int error() const { return error_; }

 private:
  void Release() {
    if (descriptor_ != held_) close(descriptor_);
  }

  int descriptor_;
  const int held_;
  std::string& name_;
  int error_ = 0;
};

}  // namespace

HeldFolder::HeldFolder(std::string folderPrefix)
    : folderPrefix_(std::move(folderPrefix)), folder_(OpenFolder(folderPrefix_)) {
  if (folder_ < 0) error_ = errno;
}

HeldFolder::~HeldFolder() {
  if (folder_ >= 0) close(folder_);
}

std::optional<FileIdentity> HeldFolder::IdentityOf(std::string_view relativePath) const {
  if (folder_ < 0) return std::nullopt;
  const ParentFolder parent(folder_, relativePath, name_);
  struct stat status {};
  if (parent.error() != 0 || parent.name().empty() ||
      fstatat(parent.descriptor(), parent.name().c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
    return std::nullopt;
  }
  return FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                      static_cast<std::uint64_t>(status.st_ino)};
}

RenameResult HeldFolder::MoveToName(std::string_view relativePath, std::string_view newName) {
  if (folder_ < 0) return {false, error_, {}};
  const ParentFolder parent(folder_, relativePath, name_);
  if (parent.error() != 0) return {false, parent.error(), {}};
  const std::string target(newName);
  if (parent.isHeldFolder()) return RenameRelative(folder_, parent.name(), target);
  // From another folder the target cannot be the file's own name under another spelling.
  RenameResult result = MoveAcrossFolders(parent.descriptor(), parent.name(), folder_, target);
  if (!result.strandedPath.empty()) {
    const std::string_view way = relativePath.substr(0, relativePath.rfind('/') + 1);
    result.strandedPath.insert(0, folderPrefix_ + std::string(way));
  }
  return result;
}

}  // namespace velmora::platform
