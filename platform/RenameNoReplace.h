#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace velmora::platform {

struct RenameResult {
  bool renamed = false;
  int errorCode = 0;  // the system error code of the failure, 0 on success
  // Empty, unless a rename in place could neither finish nor give the file its old name back:
  // then the path (as `from` was given) that the file is left under.
  std::string strandedPath;
};

// Renames `from` to `to` (native paths) without ever replacing an existing file. A target
// identical to the source succeeds without touching anything; a target that is the source
// file itself under another spelling (a case-insensitive file system) is renamed in place.
// A path holding a NUL is refused (EINVAL; ERROR_INVALID_NAME on Windows).
RenameResult RenameNoReplace(const std::string& from, const std::string& to);

// Renames files of one folder, as RenameNoReplace does, to new names relative to it.
class FolderRenamer {
 public:
  // `folderPrefix` is the folder followed by the separator.
  explicit FolderRenamer(std::string folderPrefix);
  ~FolderRenamer();
  FolderRenamer(const FolderRenamer&) = delete;
  FolderRenamer& operator=(const FolderRenamer&) = delete;

  // `sourcePath` is a full path; `newName` a name or a relative path under the folder.
  RenameResult Rename(std::string_view sourcePath, std::string_view newName);

  // One file of a batch, as Rename takes it.
  struct Request {
    std::string_view sourcePath;
    std::string_view newName;
  };
  // Renames the files one after the other with Rename and gives each its result in
  // `results`, which is as long as `requests`. `done` counts the files whose results stand:
  // when an exception ends the batch, no file after the next one was touched.
  void RenameEach(std::span<const Request> requests, std::span<RenameResult> results,
                  std::size_t& done) {
    for (done = 0; done < requests.size(); ++done) {
      results[done] = Rename(requests[done].sourcePath, requests[done].newName);
    }
  }

 private:
  bool IsBareNameInFolder(std::string_view path) const;

  const std::string folderPrefix_;
  // The folder, opened once for the whole pass where the system allows it, or -1.
  const int folder_;
  // Kept from file to file, so that their storage is reused.
  std::string sourceName_;
  std::string target_;
};

}  // namespace velmora::platform
