#include "platform/ErrorText.h"

#include <cerrno>
#include <cstring>

namespace velmora::platform {
namespace {

struct Reason {
  int code;
  const char* file;
  const char* folder;
};

constexpr Reason kReasons[] = {
    {ENOENT, "файл не найден", "каталог не найден"},
    {ENOTDIR, "путь не найден", "это не каталог"},
    {EACCES, "нет доступа", "нет доступа"},
    {EPERM, "нет доступа", "нет доступа"},
};

}  // namespace

std::string ErrorText(int code, ErrorSubject subject) {
  for (const Reason& reason : kReasons) {
    if (reason.code == code) return subject == ErrorSubject::kFile ? reason.file : reason.folder;
  }
  return SystemErrorText(code);
}

std::string ErrorTextOfErrno(int error, ErrorSubject subject) { return ErrorText(error, subject); }

std::string RenameRefusalText(int code) {
  switch (code) {
    case EEXIST:
    case ENOTEMPTY:
      return "Имя занято: такое имя уже есть в каталоге";
    case ENAMETOOLONG:
      return "Имя длиннее 255 байт: файловая система его не примет";
    case EINVAL:
    case EISDIR:
      return "Такое имя файлу дать нельзя";
    case ENOENT:
      return "Файл или каталог не найден";
    default:
      return ErrorText(code, ErrorSubject::kFile);
  }
}

bool IsNameTakenError(int code) { return code == EEXIST || code == ENOTEMPTY; }

std::string SystemErrorText(int code) { return std::strerror(code); }

int LastErrorCode() { return errno; }

int SystemErrorCodeOf(const std::error_code& code) { return code.value(); }

}  // namespace velmora::platform
