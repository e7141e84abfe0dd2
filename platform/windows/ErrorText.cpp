#include "platform/ErrorText.h"

#include <windows.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/windows/WideText.h"

namespace velmora::platform {
namespace {

struct Reason {
  DWORD code;
  const char* file;
  const char* folder;
};

// The usual reasons, keyed by Windows error codes.
constexpr Reason kReasons[] = {
    {ERROR_FILE_NOT_FOUND, "файл не найден", "каталог не найден"},
    {ERROR_PATH_NOT_FOUND, "путь не найден", "каталог не найден"},
    {ERROR_DIRECTORY, "путь не найден", "это не каталог"},
    {ERROR_ACCESS_DENIED, "нет доступа", "нет доступа"},
    {ERROR_SHARING_VIOLATION, "нет доступа", "нет доступа"},
};

// The C library's usual error numbers and the system codes of the same meaning.
constexpr struct {
  int error;
  DWORD code;
} kErrnoCodes[] = {
    {ENOENT, ERROR_FILE_NOT_FOUND},
    {ENOTDIR, ERROR_DIRECTORY},
    {EACCES, ERROR_ACCESS_DENIED},
    {EPERM, ERROR_ACCESS_DENIED},
};

}  // namespace

std::string ErrorText(int code, ErrorSubject subject) {
  for (const Reason& reason : kReasons) {
    if (reason.code == static_cast<DWORD>(code)) {
      return subject == ErrorSubject::kFile ? reason.file : reason.folder;
    }
  }
  return SystemErrorText(code);
}

std::string ErrorTextOfErrno(int error, ErrorSubject subject) {
  for (const auto& known : kErrnoCodes) {
    if (known.error == error) return ErrorText(static_cast<int>(known.code), subject);
  }
  return std::strerror(error);
}

std::string RenameRefusalText(int code) {
  switch (static_cast<DWORD>(code)) {
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
      return "Имя занято: такое имя уже есть в каталоге";
    case ERROR_FILENAME_EXCED_RANGE:
      return "Имя длиннее 255 байт: файловая система его не примет";
    case ERROR_INVALID_NAME:
      return "Такое имя файлу дать нельзя";
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return "Файл или каталог не найден";
    default:
      return ErrorText(code, ErrorSubject::kFile);
  }
}

bool IsNameTakenError(int code) {
  return code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS;
}

std::string SystemErrorText(int code) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  if (length == 0) return "Unknown error " + std::to_string(code);
  std::wstring_view message(text, length);
  // The system's texts end with a line break.
  while (!message.empty() &&
         (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' ')) {
    message.remove_suffix(1);
  }
  std::string utf8 = windows::ShownUtf8(message);
  LocalFree(text);
  return utf8;
}

int LastErrorCode() { return static_cast<int>(GetLastError()); }

int SystemErrorCodeOf(const std::error_code& code) {
  return code.category() == std::system_category() ? code.value() : LastErrorCode();
}

}  // namespace velmora::platform
