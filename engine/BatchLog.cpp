#include "engine/BatchLog.h"

#include "engine/RenameTarget.h"
#include "platform/ErrorText.h"
#include "platform/NameRules.h"

namespace velmora {

BatchLog::BatchLog(RenameLog* log, const std::string& folderPrefix) : log_(log) {
  if (log_ == nullptr) return;
  folder_.emplace(folderPrefix);
  folderIdentity_ = folder_->IdentityOf(".");
}

int BatchLog::Note(const FileTable& table, int row, std::string_view newName) {
  if (log_ == nullptr) return 0;
  const std::string_view name = NameInFolder(table.folderPrefix(), table.path(row));
  const std::string_view target = TargetInFolder(newName);
  if (!name.empty() && name == target) return 0;
  if (target.empty()) return platform::kInvalidNameError;
  if (platform::PathTooLong(target)) return platform::kNameTooLongError;
  const std::optional<platform::FileIdentity> file =
      name.empty() ? std::nullopt : IdentityOf(name, table.fileNode(row));
  if (!file) return platform::kNoSuchFileError;
  renames_.push_back({name, WhereInFolder(table.folderPrefix(), target), *file});
  return 0;
}

int BatchLog::Record() {
  checkedThisBatch_ = false;
  if (log_ == nullptr || renames_.empty()) return 0;
  const int error = log_->Ahead(renames_);
  renames_.clear();
  return error;
}

// A look at each file made the whole job with --journal 1.21 times the job without it on
// 10000 files; the inode number that the scan read just before costs nothing, and brought it
// to 1.03. It is the file's node on the usual file systems, and one file of each batch is
// looked at to make sure: at the first that differs, every file is looked at from then on.
std::optional<platform::FileIdentity> BatchLog::IdentityOf(std::string_view name,
                                                           std::uint64_t node) {
  if (node == 0 || !folderIdentity_ || !nodesHold_ || !log_->ScannedJustBefore()) {
    return folder_->IdentityOf(name);
  }
  const platform::FileIdentity listed{folderIdentity_->device, node};
  if (checkedThisBatch_) return listed;
  checkedThisBatch_ = true;
  const std::optional<platform::FileIdentity> seen = folder_->IdentityOf(name);
  nodesHold_ = seen == listed;
  return seen;
}

// A target whose folder part leads back to the folder itself ("./x.mp3", "sub/../x.mp3") is
// recorded as the name it gives, so that undo finds the file in the folder.
std::string_view BatchLog::WhereInFolder(const std::string& folderPrefix,
                                         std::string_view target) const {
  const std::string_view::size_type separator = platform::FindLastSeparator(target);
  if (separator == std::string_view::npos || !folderIdentity_) return target;
  const std::optional<platform::FileIdentity> folder =
      platform::FolderAt(folderPrefix + std::string(target.substr(0, separator)));
  return folder == folderIdentity_ ? target.substr(separator + 1) : target;
}

}  // namespace velmora
