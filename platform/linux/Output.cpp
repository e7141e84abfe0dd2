#include "platform/Output.h"

#include <unistd.h>

#include <csignal>

#include <cerrno>
#include <cstddef>

namespace velmora::platform {

int WriteAll(int output, std::string_view bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t got = write(output, bytes.data() + written, bytes.size() - written);
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    written += static_cast<std::size_t>(got);
  }
  return 0;
}

void UseBinaryStandardStreams() {}

void KeepRunningWhenOutputCloses() { std::signal(SIGPIPE, SIG_IGN); }

}  // namespace velmora::platform
