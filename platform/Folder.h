#pragma once

#include <optional>
#include <string>

namespace velmora::platform {

// A folder held open by the system's own handle on it, not by its path: it stays the same
// folder when it is renamed or moved, as the current directory does, and any number of them
// can be held at once.
class Folder {
 public:
  // Opens the folder `path` (native bytes; UTF-8 on Windows); a relative path starts at the
  // current directory.
  explicit Folder(const std::string& path);
  ~Folder();
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  // 0 when the folder is open, else the system error code of opening it.
  int error() const { return error_; }

  // The folder's path as the system names it now, followed by the separator even when it
  // already ends with one: the name the current directory would have were the folder
  // current. None when the folder has no name any more (it was removed) or is not open.
  std::optional<std::string> Prefix() const;

  // Whether the folder's file system takes names that differ only in letter case for the
  // same name.
  bool IgnoresCase() const;

#ifdef _WIN32
  // The folder's full path, as Windows makes it current.
  const std::wstring& path() const { return path_; }
#else
  // The folder's descriptor (O_PATH), -1 when it is not open.
  int descriptor() const { return descriptor_; }
#endif

 private:
#ifdef _WIN32
  std::wstring path_;
  // Held without sharing deletion, as Windows holds the current directory: while it is
  // held, the folder can be neither removed nor renamed.
  void* handle_;
#else
  const int descriptor_;
#endif
  int error_ = 0;
};

}  // namespace velmora::platform
