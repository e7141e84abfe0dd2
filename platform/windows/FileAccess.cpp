#include "platform/FileAccess.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>

#include "platform/windows/WideText.h"

namespace velmora::platform {
namespace {

// A C runtime descriptor for the handle, which it then owns.
int DescriptorOf(HANDLE file, int flags, int& descriptor) {
  descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(file), flags);
  if (descriptor >= 0) return 0;
  CloseHandle(file);
  return ERROR_TOO_MANY_OPEN_FILES;
}

}  // namespace

// CREATE_NEW refuses any name that stands; a link there is not followed.
int CreateNewFile(const std::string& path, int& descriptor) {
  const HANDLE file =
      CreateFileW(windows::WidePath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return static_cast<int>(GetLastError());
  return DescriptorOf(file, _O_WRONLY | _O_BINARY, descriptor);
}

int CheckCanCreate(const std::string& path) {
  const std::string::size_type separator = path.find_last_of("\\/");
  const std::string folder = separator == std::string::npos ? "." : path.substr(0, separator + 1);
  const DWORD attributes = GetFileAttributesW(windows::WidePath(folder).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return static_cast<int>(GetLastError());
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return ERROR_DIRECTORY;
  return 0;
}

// A folder is opened too, as on Linux, and given no size: the caller tells it as no regular
// file, not as the access denied that opening it as a file gives. Only a folder is opened
// so, with the flag that opens folders.
int OpenForReading(const std::string& path, int& descriptor, std::optional<std::uint64_t>& size) {
  const std::wstring wide = windows::WidePath(path);
  const auto open = [&](DWORD flags) {
    return CreateFileW(wide.c_str(), GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, flags, nullptr);
  };
  HANDLE file = open(FILE_ATTRIBUTE_NORMAL);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (error != ERROR_ACCESS_DENIED || attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      return static_cast<int>(error);
    }
    file = open(FILE_FLAG_BACKUP_SEMANTICS);
    if (file == INVALID_HANDLE_VALUE) return static_cast<int>(error);
  }
  size.reset();
  BY_HANDLE_FILE_INFORMATION information{};
  LARGE_INTEGER length{};
  if (GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &information) &&
      (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
      GetFileSizeEx(file, &length)) {
    size = static_cast<std::uint64_t>(length.QuadPart);
  }
  return DescriptorOf(file, _O_RDONLY | _O_BINARY, descriptor);
}

int ReadAt(int descriptor, std::uint64_t offset, std::span<char> buffer, std::size_t& got) {
  const HANDLE file = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
  got = 0;
  while (got < buffer.size()) {
    OVERLAPPED at{};
    const std::uint64_t position = offset + got;
    at.Offset = static_cast<DWORD>(position);
    at.OffsetHigh = static_cast<DWORD>(position >> 32);
    const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(buffer.size() - got, 1 << 30));
    DWORD read = 0;
    if (!ReadFile(file, buffer.data() + got, piece, &read, &at)) {
      const DWORD error = GetLastError();
      if (error == ERROR_HANDLE_EOF) break;
      return static_cast<int>(error);
    }
    if (read == 0) break;
    got += read;
  }
  return 0;
}

int CloseFile(int descriptor) { return _close(descriptor) == 0 ? 0 : ERROR_INVALID_HANDLE; }

}  // namespace velmora::platform
