#include "platform/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace velmora::platform {

// O_EXCL with O_CREAT refuses any name that stands, a link included, and follows none.
int CreateNewFile(const std::string& path, int& descriptor) {
  descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  return descriptor < 0 ? errno : 0;
}

int CheckCanCreate(const std::string& path) {
  const std::string::size_type separator = path.rfind('/');
  const std::string folder = separator == std::string::npos ? "."
                             : separator == 0               ? "/"
                                                            : path.substr(0, separator);
  return access(folder.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}

int OpenForReading(const std::string& path, int& descriptor, std::optional<std::uint64_t>& size) {
  descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return errno;
  struct stat status {};
  if (fstat(descriptor, &status) != 0) {
    const int error = errno;
    close(descriptor);
    return error;
  }
  size.reset();
  if (S_ISREG(status.st_mode)) size = static_cast<std::uint64_t>(status.st_size);
  return 0;
}

int ReadAt(int descriptor, std::uint64_t offset, std::span<char> buffer, std::size_t& got) {
  got = 0;
  while (got < buffer.size()) {
    const ssize_t read = pread(descriptor, buffer.data() + got, buffer.size() - got,
                               static_cast<off_t>(offset + got));
    if (read < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (read == 0) break;
    got += static_cast<std::size_t>(read);
  }
  return 0;
}

int CloseFile(int descriptor) { return close(descriptor) == 0 ? 0 : errno; }

}  // namespace velmora::platform
