#include "platform/windows/EntryIdentity.h"

namespace velmora::platform::windows {

std::optional<EntryInformation> InformationAt(const std::wstring& path, DWORD flags) {
  const HANDLE entry = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, flags, nullptr);
  if (entry == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION information{};
  const bool known = GetFileInformationByHandle(entry, &information) != 0;
  CloseHandle(entry);
  if (!known) return std::nullopt;
  return EntryInformation{
      {information.dwVolumeSerialNumber,
       (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow},
      information.dwFileAttributes,
      information.nNumberOfLinks};
}

}  // namespace velmora::platform::windows
