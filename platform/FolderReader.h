#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/FileSystemQueries.h"
#include "platform/Folder.h"

#ifndef _WIN32
#include <dirent.h>
#endif

namespace velmora::platform {

// Reads the entries of a folder in the order the file system returns them. A name is the
// entry's native bytes (on Windows its UTF-8 form).
class FolderReader {
 public:
  explicit FolderReader(const Folder& folder);
  ~FolderReader();
  FolderReader(const FolderReader&) = delete;
  FolderReader& operator=(const FolderReader&) = delete;

  // Moves to the next entry; false after the last one or when the folder cannot be read.
  bool Next();

  // Valid until the next call of Next().
  std::string_view name() const { return name_; }
  // The name as a path to the entry holds it. On Windows a name that is not valid UTF-16 (a
  // lone surrogate) has U+FFFD for each lone surrogate in name(), which is what the name
  // reads as, while its path keeps the very units (see platform/windows/WideText.h), so that
  // the file can still be renamed; anywhere else the same bytes as name().
#ifdef _WIN32
  std::string_view pathName() const { return pathName_; }
#else
  std::string_view pathName() const { return name_; }
#endif
  // Hidden entries and folders, and anything else that the entry alone shows not to be a
  // file, are never listed; this costs no look at the file itself. On Linux a name starting
  // with "." is hidden; on Windows the hidden, system, volume label and directory attributes
  // each rule an entry out, and a name starting with "." is listed.
  bool MayBeFile() const;
  // A regular file or a link to one; a broken link, a link to a folder, a FIFO, a socket or
  // a device is not. Looks at the file only when the entry does not tell.
  bool IsRegularFile() const;
  // What the entry itself is; looks at it only when the entry does not tell.
  EntryKind kind() const;
  // The entry's inode number as the folder lists it, which on the usual file systems is the
  // node of its FileIdentity; 0 where the folder does not tell it (Windows).
#ifdef _WIN32
  std::uint64_t node() const { return 0; }
#else
  std::uint64_t node() const { return node_; }
#endif

 private:
#ifdef _WIN32
  // The find handle and the entry it last gave.
  struct Search;
  const std::unique_ptr<Search> search_;
  std::string pathName_;
  std::string name_;
#else
  DIR* const stream_;
  // The stream's folder, for a look at an entry the stream does not tell enough of; -1 when
  // the folder could not be opened.
  const int folder_;
  unsigned char type_ = 0;
  std::uint64_t node_ = 0;
  std::string_view name_;
#endif
};

}  // namespace velmora::platform
