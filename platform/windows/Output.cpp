#include "platform/Output.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>

namespace velmora::platform {
namespace {

HANDLE HandleOf(int output) {
  if (output == kStandardOutput) return GetStdHandle(STD_OUTPUT_HANDLE);
  if (output == 2) return GetStdHandle(STD_ERROR_HANDLE);
  return reinterpret_cast<HANDLE>(_get_osfhandle(output));
}

}  // namespace

// Written to the handle itself: the C runtime's text mode would turn each line feed into a
// carriage return and a line feed, and the listing is the same bytes on every system.
int WriteAll(int output, std::string_view bytes) {
  const HANDLE handle = HandleOf(output);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return ERROR_INVALID_HANDLE;
  std::size_t written = 0;
  while (written < bytes.size()) {
    const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1 << 30));
    DWORD got = 0;
    if (!WriteFile(handle, bytes.data() + written, piece, &got, nullptr)) {
      return static_cast<int>(GetLastError());
    }
    written += got;
  }
  return 0;
}

void UseBinaryStandardStreams() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

void KeepRunningWhenOutputCloses() {}

}  // namespace velmora::platform
