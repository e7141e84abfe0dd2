#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace velmora::platform {

// Creates the file `path` (native bytes; UTF-8 on Windows) for writing. It must be new: an
// existing file, and a link of that name even to nothing, is refused. Gives its descriptor.
// Returns 0 or the system error code.
int CreateNewFile(const std::string& path, int& descriptor);

// Whether a file `path` could be created now: its folder is there and may be written. Returns
// 0 or the system error code.
int CheckCanCreate(const std::string& path);

// Opens the file `path` for reading. Gives its descriptor, and its size when it is a regular
// file, none else (a device, a pipe, a folder: a folder opens on every system). Returns 0 or
// the system error code.
int OpenForReading(const std::string& path, int& descriptor, std::optional<std::uint64_t>& size);

// Reads up to `buffer.size()` bytes from `offset` of the file `descriptor`, fewer only at its
// end, into `buffer`; `got` counts them. Returns 0 or the system error code.
int ReadAt(int descriptor, std::uint64_t offset, std::span<char> buffer, std::size_t& got);

// Closes a descriptor that CreateNewFile or OpenForReading gave. Returns 0 or the system
// error code.
int CloseFile(int descriptor);

}  // namespace velmora::platform
