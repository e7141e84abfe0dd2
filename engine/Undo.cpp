#include "engine/Undo.h"

#include <algorithm>
#include <utility>

#include "engine/Apply.h"
#include "engine/EngineTexts.h"
#include "platform/ErrorText.h"
#include "platform/NameRules.h"

namespace velmora {
namespace {}  // namespace

bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         platform::FindSeparator(name) == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

bool StaysUnderFolder(std::string_view path) {
  while (true) {
    const std::string_view::size_type end = platform::FindSeparator(path);
    if (!IsPlainName(path.substr(0, end))) return false;
    if (end == std::string_view::npos) return true;
    path.remove_prefix(end + 1);
  }
}

std::optional<std::string> TakeBack(platform::HeldFolder& folder, const LoggedRename& rename) {
  if (folder.error() != 0) {
    return platform::ErrorText(folder.error(), platform::ErrorSubject::kFolder);
  }
  if (!IsPlainName(rename.oldName)) return texts::kInvalidName;
  if (!StaysUnderFolder(rename.newName)) {
    if (folder.IdentityOf(rename.oldName) == rename.file) return std::nullopt;
    return texts::kLeadsOutOfFolder;
  }
  const std::optional<platform::FileIdentity> underNewName = folder.IdentityOf(rename.newName);
  if (underNewName == rename.file) {
    const platform::RenameResult result = folder.MoveToName(rename.newName, rename.oldName);
    if (result.renamed) return std::nullopt;
    return RefusalReason(result);
  }
  if (folder.IdentityOf(rename.oldName) == rename.file) return std::nullopt;
  if (underNewName) return texts::kAnotherFileThere;
  return texts::kFileGone;
}

std::string UndoFailureText(const std::string& folderPrefix, const UndoFailure& failure) {
  return texts::CouldNotGoBack(folderPrefix + failure.rename.newName,
                               folderPrefix + failure.rename.oldName, failure.reason);
}

int UndoRecord::Ahead(std::span<const RenameAhead> renames) {
  for (const RenameAhead& rename : renames) {
    renames_.push_back({std::string(rename.oldName), std::string(rename.newName), rename.file});
  }
  return 0;
}

std::vector<UndoFailure> UndoRecord::TakeBack(Reporter& reporter) {
  reporter.Status(texts::kUndoing);
  platform::HeldFolder folder(folderPrefix_);
  std::vector<UndoFailure> failures;
  for (auto rename = renames_.rbegin(); rename != renames_.rend(); ++rename) {
    if (std::optional<std::string> reason = velmora::TakeBack(folder, *rename)) {
      failures.push_back({std::move(*rename), std::move(*reason)});
    }
  }
  // Kept in the order they were made, so that a retry takes them back last first again.
  renames_.clear();
  for (auto failure = failures.rbegin(); failure != failures.rend(); ++failure) {
    renames_.push_back(failure->rename);
  }
  return failures;
}

std::string UndoFailuresText(const std::string& folderPrefix,
                             const std::vector<UndoFailure>& failures) {
  std::string text;
  for (const UndoFailure& failure : failures) {
    if (!text.empty()) text += '\n';
    text += UndoFailureText(folderPrefix, failure);
  }
  return text;
}

}  // namespace velmora
