#pragma once

#include <string>
#include <system_error>

namespace velmora::platform {

// What a failed call was about, for the wording of its reason.
enum class ErrorSubject { kFile, kFolder };

// The reason of a failure with the system error code `code`, in the interface's language
// where it is one of the usual ones: the system's own text comes in whatever language its
// locale has, and is given for the rest.
std::string ErrorText(int code, ErrorSubject subject);

// The same for the C library's error number `error` (errno), which on Windows is not a
// system error code: there the usual numbers take the reasons of their system codes and the
// rest the C library's text; elsewhere the two are one.
std::string ErrorTextOfErrno(int error, ErrorSubject subject);

// Why a rename failed with the system error code `code`, in Russian: the name taken, too
// long, or no name a file can have, a file or folder not found, else ErrorText's reason.
std::string RenameRefusalText(int code);

// Whether a rename failed with `code` because its target name was taken.
bool IsNameTakenError(int code);

// The system's own text for `code`.
std::string SystemErrorText(int code);

// The system error code of a file that is not there: ENOENT, and ERROR_FILE_NOT_FOUND on
// Windows.
inline constexpr int kNoSuchFileError = 2;
// The system error codes of a name no file can have, of a name or path too long, and of
// memory running out.
#ifdef _WIN32
inline constexpr int kInvalidNameError = 123;  // ERROR_INVALID_NAME
inline constexpr int kNameTooLongError = 206;  // ERROR_FILENAME_EXCED_RANGE
inline constexpr int kOutOfMemoryError = 8;    // ERROR_NOT_ENOUGH_MEMORY
#else
inline constexpr int kInvalidNameError = 22;  // EINVAL
inline constexpr int kNameTooLongError = 36;  // ENAMETOOLONG
inline constexpr int kOutOfMemoryError = 12;  // ENOMEM
#endif

// The code of the last failed system call on this thread.
int LastErrorCode();

// The system error code that `code` carries: on Linux its value, an errno value in either
// category; on Windows the value of a system code, and for a C library one, which has no
// Windows code, the last system error.
int SystemErrorCodeOf(const std::error_code& code);

}  // namespace velmora::platform
